/*
 * Poses a tree of bones for the current frame and draws the parts attached to them. Playback is a
 * tagged action that moves `frame_` on and calls `poseBones`, which refills `bones_`; `draw` then
 * just reads the result.
 */
#include "engine/Skeleton.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/formats/Animations.h"

namespace engine {
namespace {

// Differs from `kNoTag`, so stopping the playback spares untagged actions.
constexpr int kPlayingTag = -2;

}  // namespace

Skeleton* Skeleton::create(std::string_view file, std::string_view atlasFile) {
  auto* skeleton = engine::create<Skeleton>();
  if (!skeleton) return nullptr;
  skeleton->data_ = &assets().skeleton(file, atlasFile);
  skeleton->bones_.resize(skeleton->data_->bones.size());
  skeleton->poseBones();
  return skeleton;
}

void Skeleton::playLooped(std::string_view animation) {
  const auto found = data_->animations.find(animation);
  if (found == data_->animations.end()) {
    // A skeleton without bones has had its warning.
    if (!bones_.empty()) logWarning("no animation is called %s", std::string(animation).c_str());
    return;
  }
  animation_ = &found->second;
  frame_ = 0;
  poseBones();
  // Otherwise the former playback would go on too, and both would advance `frame_` in each step.
  stopActions(kPlayingTag);
  const auto advance = [this](float seconds) {
    // Wraps round and keeps the remainder: in 30 frames, 29.5 plus 1 gives 0.5.
    frame_ = std::fmod(frame_ + framesIn(seconds), animation_->frames);
    poseBones();
    return true;
  };
  run(act::everyStep(advance), kPlayingTag);
}

void Skeleton::poseBones() {
  static const Tracks kAtRest;
  // A bone reads its parent's pose from this same pass, so parents must stand before their
  // children in the data.
  for (std::size_t index = 0; index < bones_.size(); ++index) {
    const SkeletonData::Bone& bone = data_->bones[index];
    const Tracks& tracks = animation_ ? animation_->bones[index] : kAtRest;
    const Transform own =
        Transform::placing(bone.position + Vec2{tracks.x.at(frame_), tracks.y.at(frame_)},
                           {tracks.scaleX.at(frame_), tracks.scaleY.at(frame_)},
                           bone.rotation + tracks.rotation.at(frame_), {});
    const PosedBone parent = bone.parent ? bones_[*bone.parent] : PosedBone{};
    bones_[index] = {parent.placement * own, parent.opacity * tracks.opacity.at(frame_)};
  }
}

void Skeleton::draw(Painter& painter) const {
  for (const SkeletonData::Part& part : data_->parts) {
    const PosedBone& bone = bones_[part.bone];
    part.layer.draw(painter.within(bone.placement, bone.opacity), frame_);
  }
}

}  // namespace engine
