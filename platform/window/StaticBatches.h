#pragma once
// The scene renderer's static parts, without OpenGL: which renderers count as static (marked, or
// unchanged for a while), their instances sorted into batches by see-through, shape and cell, and the
// culling of what a view cannot see. The renderer uploads the instances and draws the batches.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace window {

/// What one draw of a mesh needs besides the mesh (the shaders' per-instance vertex attributes).
struct Instance {
  std::array<float, 16> model;  // column-major
  std::array<float, 9> normal;  // the inverse transpose of the model's 3x3
  std::array<float, 4> color;
  bool operator==(const Instance&) const = default;
  bool seeThrough() const { return color[3] < 1; }
};

/// A world-space box around what is drawn.
struct Box {
  std::array<float, 3> lo, hi;
};

/// PrimitiveShape's values.
inline constexpr size_t kShapes = 5;

/// The box around an instance of a primitive shape (by PrimitiveShape's value).
Box WorldBox(const Instance& d, size_t shape);

/// The six planes of a view's clip volume, from its column-major view-projection matrix.
class Frustum {
 public:
  explicit Frustum(const std::array<float, 16>& viewProj);
  /// False only for a box wholly outside one of the planes (a box near a corner may pass).
  bool Sees(const Box& b) const;

 private:
  std::array<std::array<float, 4>, 6> planes_{};
};

/// Static instances of one shape in one cell, opaque or see-through: `count` from `first` of instances().
struct Batch {
  size_t shape, first, count;
  Box box;
};

class StaticBatches {
 public:
  /// Frames a renderer not marked static must stay unchanged to be drawn with the static ones: a
  /// parked car joins them after a moment, a driven one never.
  static constexpr int kSettleFrames = 30;
  /// The side of the square cells parts are batched by, in metres: a view leaves out the cells it
  /// cannot see, at a few draw calls per cell.
  static constexpr float kCell = 64;

  /// Starts a frame's gathering, in the scene's order.
  void Begin();
  /// True when `renderer`'s instance is drawn with the static ones this frame (it is gathered then):
  /// when `marked` static, or unchanged for kSettleFrames frames.
  bool Offer(const void* renderer, size_t shape, const Instance& instance, bool marked);
  /// Ends the gathering; true when it differs from the last one (a part added, gone, moved or
  /// recoloured) and the batches were made again: the instances must then be uploaded again.
  bool End();
  /// Forgets every part, as when nothing is batched.
  void Clear();

  /// Opaque instances first; within a batch, in the scene's order.
  const std::vector<Instance>& instances() const { return sorted_; }
  const std::vector<Batch>& opaque() const { return opaque_; }
  const std::vector<Batch>& seeThrough() const { return seeThrough_; }
  /// The opaque batches `view` sees, the nearest to `eye` first, so that what they hide is not shaded.
  const std::vector<const Batch*>& NearestFirst(engine::Vector3 eye, const Frustum& view);
  /// Parts gathered this frame, and how many times the batches were made.
  int parts() const { return static_cast<int>(gathered_.size()); }
  int rebuilds() const { return rebuilds_; }

 private:
  struct Part {
    const void* renderer;
    size_t shape;
    Instance instance;
    bool operator==(const Part&) const = default;
  };
  // How long a renderer not marked static has shown the same instance.
  struct Stillness {
    Instance last;
    int frames = 0;
    uint64_t seen = 0;  // the frame it was last offered in
  };
  void Rebuild();

  std::vector<Part> gathered_, built_;
  std::unordered_map<const void*, Stillness> stillness_;
  uint64_t frame_ = 0;
  std::vector<size_t> order_;
  std::vector<Instance> sorted_;
  std::vector<Batch> opaque_, seeThrough_;
  std::vector<std::pair<float, const Batch*>> byDistance_;
  std::vector<const Batch*> nearest_;
  int rebuilds_ = 0;
};

}  // namespace window
