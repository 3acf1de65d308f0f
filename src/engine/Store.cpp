#include "engine/Store.h"

#include <algorithm>

#include "engine/StoreFile.h"

namespace engine {

Store::Store(const std::filesystem::path& folder)
    : file_(folder.empty() ? nullptr : std::make_unique<StoreFile>(folder)) {}

Store::~Store() = default;

int Store::getInt(std::string_view key, int fallback) {
  if (const auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;
  // Always from the file, which another copy of the game may have written.
  if (std::optional<int> value; file_ && file_->read(key, value)) {
    if (value) lastSeen_[std::string(key)] = *value;
    return value.value_or(fallback);
  }
  const auto found = lastSeen_.find(key);
  return found != lastSeen_.end() ? found->second : fallback;
}

void Store::setInt(std::string_view key, int value) {
  together([&] { unsaved_[std::string(key)] = value; });
}

void Store::together(const std::function<void()>& writes) {
  if (writing_) return writes();
  // Locked before `writes` runs, so that what it reads still holds when it is saved.
  const bool locked = file_ && file_->begin();
  Values before = unsaved_;
  writing_ = true;
  try {
    writes();
  } catch (...) {
    writing_ = false;
    unsaved_ = std::move(before);
    if (locked) file_->rollBack();
    throw;
  }
  writing_ = false;
  if (locked) saveAndCommit();
}

void Store::saveAndCommit() {
  const auto write = [this](const auto& entry) { return file_->write(entry.first, entry.second); };
  if (!std::all_of(unsaved_.begin(), unsaved_.end(), write) || !file_->commit()) {
    return file_->rollBack();
  }
  for (const auto& [key, value] : unsaved_) lastSeen_[key] = value;
  unsaved_.clear();
}

}  // namespace engine
