// A recording stand-in for the windows around the core: fonts, messages, settings files
// kept in memory, and the splash window's labels and bar.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host.h"
#include "text.h"

namespace lextest {

// Settings kept in memory per file path, with case-blind section and key names.
class MemorySettings : public lex::SettingsFile {
public:
    using Store = std::map<std::string, std::map<std::string, std::string>>;
    // Keeps references, not copies. Both objects must outlive this one, and values written here
    // are still there when the same path is opened again.
    MemorySettings(Store& store, std::vector<std::string>& writes) : store_(store), writes_(writes) {}
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) override {
        auto s = store_.find(lex::UpperAscii(section));
        if (s == store_.end()) return def;
        auto k = s->second.find(lex::UpperAscii(key));
        return k == s->second.end() ? def : k->second;
    }
    int ReadInteger(const std::string& section, const std::string& key, int def) override {
        int32_t v = 0;
        // A missing key is read as empty text and takes the same way as a stored text that is no
        // number: the conversion fails and def is returned.
        return lex::TryStrToInt(ReadString(section, key, ""), v) ? v : def;
    }
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override {
        // The names are stored in upper case so that lookups match in either case, while the list
        // of writes keeps the caller's spelling for tests to compare.
        store_[lex::UpperAscii(section)][lex::UpperAscii(key)] = value;
        writes_.push_back(section + "/" + key + "=" + value);
    }
    void WriteInteger(const std::string& section, const std::string& key, int value) override {
        // Goes through WriteString, so a number is recorded once and in the same form as text.
        WriteString(section, key, std::to_string(value));
    }

private:
    Store& store_;
    std::vector<std::string>& writes_;
};

// Installs itself as the core's host for as long as it lives. The destructor sets no host at all
// rather than the one before, so two of these should not overlap.
class FakeHost : public lex::Host {
public:
    FakeHost() { lex::SetHost(this); }
    ~FakeHost() override { lex::SetHost(nullptr); }

    void ProcessMessages() override { ++processed; }
    std::vector<std::string> InstalledFonts() override { return fonts; }
    // Returns to the caller instead of ending the program, so a test goes on running after a fatal
    // message.
    void ShowFatalMessage(const std::string& message) override { fatalMessages.push_back(message); }
    std::unique_ptr<lex::SettingsFile> OpenSettings(const std::string& path) override {
        opened.push_back(path);
        // files[path] makes an empty store for a path not seen before. Entries of a std::map stay
        // where they are when others are added, so settings opened earlier remain valid.
        return std::make_unique<MemorySettings>(files[path], writes);
    }

    int processed = 0;
    std::vector<std::string> fonts;
    std::vector<std::string> fatalMessages;
    std::vector<std::string> opened;                     // paths, in order
    std::map<std::string, MemorySettings::Store> files;  // path -> sections
    std::vector<std::string> writes;                     // "Section/Key=Value", in order
};

// Records every text and bar value the splash window would show.
class FakeSplash : public lex::SplashView {
public:
    // The log shows the order of calls across all the setters, while label1 holds just the latest
    // text.
    void SetLabel1(const std::string& t) override { log.push_back("Label1=" + t); label1 = t; }
    void SetProgress1Font(const std::string& f, int cs) override {
        // Fonts go to the log only, in the form "Progress1.Font=Name/0", where the number is cs.
        log.push_back("Progress1.Font=" + f + "/" + std::to_string(cs));
    }
    void SetProgress1(const std::string& t) override { log.push_back("Progress1=" + t); progress1 = t; }
    void SetProgress2Font(const std::string& f, int cs) override {
        log.push_back("Progress2.Font=" + f + "/" + std::to_string(cs));
    }
    void SetProgress2(const std::string& t) override { log.push_back("Progress2=" + t); progress2 = t; }
    void SetBarMax(int m) override { log.push_back("Max=" + std::to_string(m)); barMax = m; }
    void SetBarPos(int p) override { log.push_back("Pos=" + std::to_string(p)); barPos = p; }
    // Counted but not logged, so an expected log needs no entries for it.
    void Flush() override { ++flushes; }

    std::vector<std::string> log;
    std::string label1, progress1, progress2;
    // -1 tells a bar that was never set from one set to 0.
    int barMax = -1, barPos = -1;
    int flushes = 0;
};

} // namespace lextest
