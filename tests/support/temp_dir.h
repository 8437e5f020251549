// A fresh temporary folder per test, removed again at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lextest {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lextest-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        if (!made) std::abort();
        path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing "/", as ExePath holds it.
    std::string Folder() const { return path_.string() + "/"; }
    std::string File(std::string_view name) const { return (path_ / std::string(name)).string(); }

    // Writes bytes exactly as given.
    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

    // Copies every file of a fixture folder into this one.
    void CopyFrom(const std::string& folder) const {
        std::filesystem::copy(folder, path_, std::filesystem::copy_options::recursive |
                                                 std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path path_;
};

} // namespace lextest
