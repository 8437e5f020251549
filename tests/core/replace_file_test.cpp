/*
 * Checks on a real file system that ReplaceFile puts new content in place of a file as a whole, or
 * refuses and leaves everything as it was. The tests compare contents, inode numbers, permission
 * bits, owners and folder listings before and after a write. They cover links, files that may not
 * be written, and the temporary file through which the new bytes pass, including one left by a
 * killed write. Tests that need a second user are skipped unless run as root.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"
#include "file_checks.h"
#include "replace_file.h"
#include "temp_dir.h"

using namespace lex;
using lextest::KilledMidWrite;
using lextest::Listing;
using lextest::Mode;
using lextest::SetMode;
namespace fs = std::filesystem;

namespace {

// A program folder with its settings file, and a folder elsewhere.
class ReplaceFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("Lexdualennl.INI", "old\r\n");
        other.Write("foreign.txt", "foreign\r\n");
    }
    // The target is stored as given and need not exist, which lets the tests make dangling links
    // and a link to itself. A relative target counts from the link's folder.
    void Link(const std::string& target, const std::string& name) {
        fs::create_symlink(target, dir.File(name));
    }

    lextest::TempDir dir;
    lextest::TempDir other;
};

// What counts is where a chain of links ends: "chain.INI" leads through "same.INI" to the settings
// file and is written, while "chainout.INI" leads through "foreign.INI" out of the folder and is
// refused. The end must also be an existing file, not a folder.
TEST_F(ReplaceFileTest, LinksAreWrittenThroughOnlyToAFileInsideTheFolder) {
    fs::create_directory(dir.File("sub"));
    dir.Write("sub/kept.INI", "old\r\n");
    fs::create_directory(dir.File("folder"));
    struct Case {
        const char* name;
        std::string target;  // as the link holds it
        const char* written; // the file that gets the new bytes, or nullptr: refused
    } cases[] = {
        {"same.INI", "Lexdualennl.INI", "Lexdualennl.INI"},
        {"absolute.INI", dir.File("Lexdualennl.INI"), "Lexdualennl.INI"},
        {"sub.INI", "sub/kept.INI", "sub/kept.INI"},
        {"chain.INI", "same.INI", "Lexdualennl.INI"},
        {"foreign.INI", other.File("foreign.txt"), nullptr},
        {"up.INI",
         "../" + fs::path(other.Folder()).parent_path().filename().string() + "/foreign.txt",
         nullptr},
        {"chainout.INI", "foreign.INI", nullptr},
        {"folder.INI", "folder", nullptr},
        {"dangling.INI", "missing.INI", nullptr},
        {"self.INI", "self.INI", nullptr},
    };
    for (const auto& c : cases)
        Link(c.target, c.name);
    // A leftover of a killed write of the settings file, which a refused write must not
    // remove either.
    dir.Write(".Lexdualennl.INI.0123abcd.tmp", "half");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("Lexdualennl.INI", "old\r\n");
        dir.Write("sub/kept.INI", "old\r\n");
        // Taken with the links and the leftover in place, so that the comparison at the end of the
        // loop catches a stray temporary file as well as a missing name.
        const auto before = Listing(dir.Folder());
        if (c.written) {
            // The old file still exists while the new one is being made, so the two cannot share
            // an inode number. A changed number proves a replacement rather than writing into the
            // old file.
            const ino_t inode = lextest::LinkStat(dir.File(c.written)).st_ino;
            ReplaceFile(dir.File(c.name), "new\r\n");
            EXPECT_EQ(dir.Read(c.written), "new\r\n");
            // The target was replaced by a new file, and the link is still a link.
            EXPECT_NE(lextest::LinkStat(dir.File(c.written)).st_ino, inode);
            EXPECT_TRUE(fs::is_symlink(dir.File(c.name)));
            // Writing the settings file clears its leftover away. It is put back for the listing
            // check below and for the cases that follow.
            dir.Write(".Lexdualennl.INI.0123abcd.tmp", "half");
        } else {
            EXPECT_THROW(ReplaceFile(dir.File(c.name), "new\r\n"), InOutError);
            // The check on its own must come to the same refusal as the write, without being given
            // any new content.
            EXPECT_THROW(CheckReplaceable(dir.File(c.name)), InOutError);
            EXPECT_EQ(dir.Read("Lexdualennl.INI"), "old\r\n");
            EXPECT_EQ(dir.Read("sub/kept.INI"), "old\r\n");
            EXPECT_TRUE(fs::is_symlink(dir.File(c.name)));
        }
        EXPECT_EQ(Listing(dir.Folder()), before);
        EXPECT_EQ(other.Read("foreign.txt"), "foreign\r\n");
        EXPECT_TRUE(fs::is_directory(dir.File("folder")));
        EXPECT_FALSE(dir.Exists("missing.INI"));
        EXPECT_EQ(Listing(other.Folder()), std::set<std::string>{"foreign.txt"});
    }
}

TEST_F(ReplaceFileTest, RefusalNamesTheFileAndTheReason) {
    Link(other.File("foreign.txt"), "foreign.INI");
    // Caught by hand because the wording matters: the message names the link that was asked for,
    // not the file it leads to.
    try {
        ReplaceFile(dir.File("foreign.INI"), "new");
        FAIL() << "written through a link to another folder";
    } catch (const InOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + dir.File("foreign.INI") +
                                             "\": a link may only lead to a file inside the "
                                             "program folder");
    }
}

TEST_F(ReplaceFileTest, ALinkToAnotherUsersFileElsewhereIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    // Root could write this file whoever owns it, so the refusal must come from where the link
    // leads and not from its permissions.
    ASSERT_EQ(::chown(other.File("foreign.txt").c_str(), 65534, 65534), 0);
    Link(other.File("foreign.txt"), "foreign.INI");
    EXPECT_THROW(ReplaceFile(dir.File("foreign.INI"), "new"), InOutError);
    EXPECT_EQ(other.Read("foreign.txt"), "foreign\r\n");
    EXPECT_EQ(lextest::LinkStat(other.File("foreign.txt")).st_uid, 65534u);
}

TEST_F(ReplaceFileTest, AFileNoOneMayWriteIsNeverReplaced) {
    // Also when running as root, whom the system would let write them.
    for (unsigned mode : {0444u, 0400u, 0555u, 0000u}) {
        SCOPED_TRACE(mode);
        dir.Write("Lexdualennl.INI", "old\r\n");
        SetMode(dir.File("Lexdualennl.INI"), mode);
        // The inode shows that it is still the same file, not a copy with equal bytes and mode.
        const ino_t inode = lextest::LinkStat(dir.File("Lexdualennl.INI")).st_ino;
        EXPECT_THROW(ReplaceFile(dir.File("Lexdualennl.INI"), "new\r\n"), InOutError);
        EXPECT_EQ(Mode(dir.File("Lexdualennl.INI")), mode);
        EXPECT_EQ(lextest::LinkStat(dir.File("Lexdualennl.INI")).st_ino, inode);
        // Makes the file readable again for the check below, and writable for the next round, when
        // not running as root.
        SetMode(dir.File("Lexdualennl.INI"), 0600);
        EXPECT_EQ(dir.Read("Lexdualennl.INI"), "old\r\n");
    }
    // Through a link to such a file inside the folder as well.
    SetMode(dir.File("Lexdualennl.INI"), 0444);
    Link("Lexdualennl.INI", "link.INI");
    EXPECT_THROW(ReplaceFile(dir.File("link.INI"), "new\r\n"), InOutError);
    SetMode(dir.File("Lexdualennl.INI"), 0600);
    EXPECT_EQ(dir.Read("Lexdualennl.INI"), "old\r\n");
    EXPECT_EQ(Listing(dir.Folder()), (std::set<std::string>{"Lexdualennl.INI", "link.INI"}));
}

TEST_F(ReplaceFileTest, AFileTheUserCannotWriteIsNeverReplaced) {
    // Someone else's file in a folder the user may write: the rename would replace it.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // Anyone may now create and rename files in the folder, while the file itself stays read-only
    // for others. A rename asks only for rights on the folder, so the file's own permission has to
    // be checked separately.
    SetMode(dir.Folder(), 0777);
    SetMode(dir.File("Lexdualennl.INI"), 0644);
    // The result comes back as a number: 0 for a refusal, 1 if the file was written.
    const int code = lextest::AsNobody([&] {
        try {
            ReplaceFile(dir.File("Lexdualennl.INI"), "new\r\n");
            return 1;
        } catch (const InOutError&) {
            return 0;
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(dir.Read("Lexdualennl.INI"), "old\r\n");
    EXPECT_EQ(lextest::LinkStat(dir.File("Lexdualennl.INI")).st_uid, 0u);
    EXPECT_EQ(Listing(dir.Folder()), std::set<std::string>{"Lexdualennl.INI"});
}

TEST_F(ReplaceFileTest, TheNewFileKeepsTheOldOnesPermissionBits) {
    // Mode 0200 has no read permission, yet the file must be replaced: being allowed to write it
    // is enough.
    for (unsigned mode : {0600u, 0640u, 0604u, 0200u, 0666u, 0700u}) {
        SCOPED_TRACE(mode);
        SetMode(dir.File("Lexdualennl.INI"), mode);
        ReplaceFile(dir.File("Lexdualennl.INI"), "new\r\n");
        EXPECT_EQ(Mode(dir.File("Lexdualennl.INI")), mode);
    }
    // Set-user and set-group bits are not carried over to the new file.
    SetMode(dir.File("Lexdualennl.INI"), 06640);
    ReplaceFile(dir.File("Lexdualennl.INI"), "new\r\n");
    EXPECT_EQ(Mode(dir.File("Lexdualennl.INI")), 0640u);

    // Through a link: the target keeps its bits, the link stays a link.
    fs::create_directory(dir.File("sub"));
    dir.Write("sub/t.LXT", "old");
    SetMode(dir.File("sub/t.LXT"), 0600);
    // The bits have to be taken from the file the link leads to, not from the link.
    Link("sub/t.LXT", "t.LXT");
    ReplaceFile(dir.File("t.LXT"), "new");
    EXPECT_EQ(Mode(dir.File("sub/t.LXT")), 0600u);
    EXPECT_EQ(dir.Read("sub/t.LXT"), "new");

    // A new file gets what the umask leaves of read and write for everyone.
    const mode_t mask = ::umask(027);
    ReplaceFile(dir.File("fresh.INI"), "x");
    ::umask(mask);
    EXPECT_EQ(Mode(dir.File("fresh.INI")), 0640u);
}

TEST_F(ReplaceFileTest, TheNewFileKeepsTheOldOnesOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_EQ(::chown(dir.File("Lexdualennl.INI").c_str(), 65534, 65534), 0);
    SetMode(dir.File("Lexdualennl.INI"), 0600);
    // A file created by root belongs to root, so the old owner and group have to be given to the
    // new file explicitly.
    ReplaceFile(dir.File("Lexdualennl.INI"), "new\r\n");
    const struct stat st = lextest::LinkStat(dir.File("Lexdualennl.INI"));
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    // The mask drops the file type but keeps the set-user, set-group and sticky bits, so a stray
    // one would show.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(ReplaceFileTest, AKilledWritesLeftoverIsRemovedByTheNextWrite) {
    const std::string big(4096, 'x');
    // The new bytes go to a temporary file first, so a write that dies midway leaves the settings
    // file untouched.
    ASSERT_TRUE(KilledMidWrite([&] { ReplaceFile(dir.File("Lexdualennl.INI"), big); }));
    EXPECT_EQ(dir.Read("Lexdualennl.INI"), "old\r\n");
    std::string leftover;
    // The folder held one file before the write, so any other name is the leftover.
    for (const std::string& name : Listing(dir.Folder()))
        if (name != "Lexdualennl.INI") leftover = name;
    ASSERT_TRUE(IsTemporaryNameOf(leftover, "Lexdualennl.INI")) << leftover;
    EXPECT_EQ(dir.Read(leftover).size(), 64u); // cut off midway

    // Names that are not ours for this file stay, and so does the temporary file of a
    // write still running (it holds its file locked).
    const std::set<std::string> foreign = {
        ".Lexdualennl.INI.0123abcg.tmp",  ".Lexdualennl.INI.0123ABCD.tmp",
        ".Lexdualennl.INI.0123abc.tmp",   ".Lexdualennl.INI.0123abcd.tmp~",
        "Lexdualennl.INI.0123abcd.tmp",   ".Lexdualenru.INI.0123abcd.tmp",
        ".Lexdualennl.INI.0123abcd.temp", ".x.Lexdualennl.INI.0123abcd.tmp",
    };
    for (const std::string& name : foreign)
        dir.Write(name, "keep");
    // Eight zeros are valid digits, so this name does fit the pattern and only the lock can save
    // the file.
    const std::string running = ".Lexdualennl.INI.00000000.tmp";
    dir.Write(running, "running");
    const int held = ::open(dir.File(running).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // The lock belongs to this opening of the file, so it also holds against a second opening in
    // the same process. ReplaceFile must skip a locked file without waiting, or the test would
    // hang.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ReplaceFile(dir.File("Lexdualennl.INI"), "new\r\n");
    ::close(held);
    EXPECT_EQ(dir.Read("Lexdualennl.INI"), "new\r\n");
    // The leftover of the killed write is not in the expected set: it is the one name that has to
    // go.
    std::set<std::string> expected = foreign;
    expected.insert("Lexdualennl.INI");
    expected.insert(running);
    EXPECT_EQ(Listing(dir.Folder()), expected);
}

// The temporary file is made beside the link's target, so that is the folder where the next write
// has to clean up, even when it is called with the link's name.
TEST_F(ReplaceFileTest, ALeftoverBesideALinksTargetIsRemovedThere) {
    fs::create_directory(dir.File("sub"));
    dir.Write("sub/t.LXT", "old");
    Link("sub/t.LXT", "t.LXT");
    ASSERT_TRUE(KilledMidWrite([&] { ReplaceFile(dir.File("t.LXT"), std::string(4096, 'x')); }));
    EXPECT_EQ(Listing(dir.File("sub")).size(), 2u);
    ReplaceFile(dir.File("t.LXT"), "new");
    EXPECT_EQ(Listing(dir.File("sub")), std::set<std::string>{"t.LXT"});
    EXPECT_EQ(dir.Read("t.LXT"), "new");
}

// The pattern is a dot, the file's name, a dot, eight lowercase hex digits and ".tmp", with case
// respected. For the file "a", the name ".a.LXT.0123abcd.tmp" fails because "LXT" stands where the
// digits should begin. An empty file name matches nothing here.
TEST(TemporaryName, MatchesOnlyTheWritersPatternForThatFile) {
    struct Case {
        const char* entry;
        const char* file;
        bool ours;
    } cases[] = {
        {".a.LXT.0123abcd.tmp", "a.LXT", true},   {".a.LXT.ffffffff.tmp", "a.LXT", true},
        {".a.LXT.0123abcd.tmp", "A.LXT", false},  {".a.LXT.0123abc.tmp", "a.LXT", false},
        {".a.LXT.0123abcde.tmp", "a.LXT", false}, {".a.LXT.0123abcz.tmp", "a.LXT", false},
        {"a.LXT.0123abcd.tmp", "a.LXT", false},   {".a.LXT.0123abcd.tmp", "a", false},
        {".a.LXT.0123abcd.tmp", "", false},       {".a.0123abcd.tmp", "a.LXT", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTemporaryNameOf(c.entry, c.file), c.ours) << c.entry << " for " << c.file;
}

} // namespace
