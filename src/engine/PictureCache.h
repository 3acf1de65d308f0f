#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetFolder.h"
#include "engine/Display.h"
#include "engine/Frame.h"

namespace engine {

/// The picture files that have been read, and those that other threads are reading.
class PictureCache {
 public:
  PictureCache(const AssetFolder& folder, Display& display) : folder_(folder), display_(display) {}

  const Frame& get(std::string_view file);
  void request(std::string_view file, std::function<void(const Frame&)> done);
  /// Calls back for the requests that have been read, in the order of asking.
  void deliver();
  void wait();

 private:
  struct Picture {
    std::unique_ptr<Texture> texture;
    Frame frame;
  };

  struct Request {
    std::string file;
    std::future<std::unique_ptr<Texture>> texture;
    std::function<void(const Frame&)> done;
  };

  std::unique_ptr<Texture> load(std::string_view file) const;
  /// The first texture that is kept for a file stays, since frames point to it.
  const Frame& keep(std::string_view file, std::unique_ptr<Texture> texture);

  const AssetFolder& folder_;
  Display& display_;
  std::map<std::string, Picture, std::less<>> pictures_;
  /// Last, because destroying a request waits for its thread.
  std::vector<Request> requests_;
};

}  // namespace engine
