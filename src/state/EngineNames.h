#pragma once

// The engine's everyday names, as the game's code spells them.

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace act = engine::act;

using engine::ColorLayer;
using engine::Handle;
using engine::Layer;
using engine::logDebug;
using engine::Node;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using engine::Vector;
