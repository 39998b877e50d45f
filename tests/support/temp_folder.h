#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace kalvor::testing {

// A fresh folder under the system's temporary one, removed with all it holds
// when this goes. Create() is separate so a fixture can ASSERT on it.
class TempFolder {
 public:
  TempFolder() = default;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { Remove(); }

  // `prefix` names the folder, as in "kalvor-textfile"; false if none could be made.
  bool Create(const std::string& prefix) {
#ifdef _WIN32
    // No mkdtemp: a random name, taken only when the folder is new.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const auto candidate = std::filesystem::temp_directory_path() /
                             (prefix + "-" + std::to_string(random() % 1000000000u));
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) {
        path_ = candidate;
        return true;
      }
    }
    return false;
#else
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
      return false;
    path_ = pattern;
    return true;
#endif
  }
  void Remove() {
    if (!path_.empty())
      std::filesystem::remove_all(path_);
    path_.clear();
  }
  const std::filesystem::path& Path() const {
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kalvor::testing
