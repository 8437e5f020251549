// What the fuzz targets share: a program folder of their own for the whole run, the core
// set up as the programs set it up, and a check that stops the run on a broken promise.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core_state.h"
#include "identity.h"
#include "logs.h"
#include "ui_texts.h"

namespace lexfuzz {

// Stops the run with a finding when a promise of the code does not hold.
#define LEXFUZZ_CHECK(cond)                                                                        \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// A folder made once per run and removed at exit, inside $LEXFUZZ_TMP when it is set (the
// run script sets it and removes it afterwards: a run that ends in a finding, or at its
// time limit, ends without running exit handlers), else in memory when /dev/shm is there,
// so that the writers' syncs cost nothing.
class Folder {
  public:
    static Folder& Get() {
        static Folder folder;
        return folder;
    }
    // The folder with a trailing "/", as ExePath holds it.
    std::string Path() const { return path_.string() + "/"; }
    std::string File(std::string_view name) const { return (path_ / std::string(name)).string(); }
    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Remove(std::string_view name) const {
        std::error_code ec;
        std::filesystem::remove(File(name), ec);
    }

  private:
    Folder() {
        const char* given = std::getenv("LEXFUZZ_TMP");
        const std::filesystem::path base = given && *given ? std::filesystem::path(given)
                                           : std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "lexfuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
        std::atexit([] { Get().RemoveAll(); });
    }
    void RemoveAll() const {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path path_;
};

// The core as a program leaves it before its first load: every table at its start, the
// folder set, the logs off, eleven languages, the pair English-Russian in English.
inline void ResetProgram() {
    lex::ResetCoreState();
    lex::SetLogPaths("", "");
    lex::ExePath = Folder::Get().Path();
    lex::LangCount = lex::NumLangs;
    lex::LangA = 1;
    lex::LangB = 11;
    lex::UiLang = 1;
}

// The input as a text of 8-bit characters.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Splits text at the first separator: the part before it and the rest after it (empty
// when there is none).
inline std::string_view TakeUntil(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    const std::string_view head = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return head;
}

} // namespace lexfuzz
