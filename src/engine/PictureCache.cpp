/*
 * Reads each picture file into a texture and hands out frames that point to it. `get` loads at
 * once on the calling thread, while `request` loads through a future whose result `deliver`
 * collects. Both ways end in `keep`, the one place that adds to the map, so a file has one frame
 * however it was asked for.
 */
#include "engine/PictureCache.h"

#include "engine/Log.h"

namespace engine {

const Frame& PictureCache::get(std::string_view file) {
  const auto found = pictures_.find(file);
  return found != pictures_.end() ? found->second.frame : keep(file, load(file));
}

void PictureCache::request(std::string_view file, std::function<void(const Frame&)> done) {
  // `known` is settled here, so that the other thread doesn't touch the map. The null it then
  // yields is ignored by `keep`, which finds the entry.
  auto read = [this, name = std::string(file), known = pictures_.contains(file)] {
    return known ? nullptr : load(name);
  };
  requests_.push_back({std::string(file), std::async(std::move(read)), std::move(done)});
}

void PictureCache::deliver() {
  const auto isRead = [](const Request& request) {
    // A deferred future counts as read, and `get` then loads it on this thread.
    return request.texture.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  };
  // What a callback asks for waits for a later step.
  for (auto left = requests_.size(); left > 0 && isRead(requests_.front()); --left) {
    // Taken out of the list before the callback, which may call `request` and so move the list's
    // members.
    Request request = std::move(requests_.front());
    requests_.erase(requests_.begin());
    const Frame& frame = keep(request.file, request.texture.get());
    if (request.done) request.done(frame);
  }
}

void PictureCache::wait() {
  for (const Request& request : requests_) request.texture.wait();
}

std::unique_ptr<Texture> PictureCache::load(std::string_view file) const {
  const auto path = folder_.find(file);
  return path ? display_.loadTexture(*path) : nullptr;
}

const Frame& PictureCache::keep(std::string_view file, std::unique_ptr<Texture> texture) {
  // Map entries don't move when others are added, so returned frames stay valid. A failed load is
  // kept as well, and warns once.
  const auto [entry, isNew] = pictures_.try_emplace(std::string(file));
  auto& [name, picture] = *entry;
  if (isNew) {
    if (!texture) logWarning("%s: the picture is missing or damaged", name.c_str());
    const Rect pixels = texture ? Rect{{}, texture->pixelSize()} : Frame::blank().pixels;
    picture.frame = {name, texture.get(), pixels};
    picture.texture = std::move(texture);
  }
  return picture.frame;
}

}  // namespace engine
