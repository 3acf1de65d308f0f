#pragma once

#include <functional>
#include <string_view>

#include "engine/Sprite.h"

namespace engine {

/// A picture that can be tapped: a touch that begins and ends on it. It swallows its touches, and
/// takes none while it or an ancestor is hidden.
class Widget : public Sprite {
 public:
  bool init() override;

 protected:
  /// Whether a finger is down on it.
  bool isPressed() const { return pressed_; }
  virtual void onTap() = 0;

 private:
  bool isTouchedAt(Vec2 location) const;

  bool pressed_ = false;
};

/// A widget that is drawn a little larger while it is pressed.
class Button : public Widget {
 public:
  static Button* create(std::string_view file, std::function<void(Button*)> clicked);

 protected:
  void onTap() override;
  void draw(Painter& painter) const override;
  void onRemoved() override { clicked_ = nullptr; }

 private:
  std::function<void(Button*)> clicked_;
};

/// A widget that shows a mark over its picture while it is checked; a tap turns it over.
class CheckBox : public Widget {
 public:
  struct Pictures {
    std::string_view box;
    std::string_view boxPressed;
    std::string_view mark;
    std::string_view markPressed;
  };

  static CheckBox* create(const Pictures& pictures,
                          std::function<void(CheckBox*, bool checked)> changed);

  /// Raises no event.
  void setChecked(bool checked) { checked_ = checked; }

 protected:
  void onTap() override;
  void draw(Painter& painter) const override;
  void onRemoved() override { changed_ = nullptr; }

 private:
  std::function<void(CheckBox*, bool)> changed_;
  const Frame* boxPressed_ = nullptr;
  const Frame* mark_ = nullptr;
  const Frame* markPressed_ = nullptr;
  bool checked_ = false;
};

}  // namespace engine
