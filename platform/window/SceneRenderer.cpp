/*
 * Draws the 3D scene, and single models for UI pictures, with OpenGL. Draw gathers the visible
 * mesh renderers into static batches and a list of moving parts, fills the shadow map from the
 * main light, then draws opaque statics, moving parts, see-through statics, particles and, on
 * request, collider outlines. DrawModel uses the same meshes and shader program with a camera and
 * light of its own. The meshes, buffers and programs live in Gl, which needs the OpenGL context
 * from construction to destruction. Both drawing methods write to whichever framebuffer the caller
 * has bound.
 */
#include "platform/window/SceneRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/window/StaticBatches.h"

namespace window {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// Column-major, as OpenGL reads it.
struct Mat4 {
  std::array<float, 16> m{};
  static Mat4 Identity() {
    Mat4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
  }
  // Columns lie one after another, so the x translation, at(0, 3), is m[12].
  float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
  float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
  // The right-hand matrix acts first: projection * view takes a world point to the viewer's space
  // and then to clip space.
  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
        r.at(i, j) = s;
      }
    return r;
  }
};

// Position, rotation and per-axis scale.
Mat4 Pose(Vector3 p, Quaternion q, Vector3 s) {
  // Each column is where a unit step along one local axis ends up, so scale applies before
  // rotation.
  const Vector3 axes[3] = {q * Vector3(s.x, 0, 0), q * Vector3(0, s.y, 0), q * Vector3(0, 0, s.z)};
  Mat4 r = Mat4::Identity();
  for (int c = 0; c < 3; ++c) {
    r.at(0, c) = axes[c].x;
    r.at(1, c) = axes[c].y;
    r.at(2, c) = axes[c].z;
  }
  r.at(0, 3) = p.x;
  r.at(1, 3) = p.y;
  r.at(2, 3) = p.z;
  return r;
}

// World to a viewer's space (x right, y up, z forward): the inverse of its pose.
Mat4 View(Vector3 p, Quaternion q) {
  // The axes go into rows, which undoes the rotation, and the dot products undo the position. For
  // an unrotated viewer at z = -10 the last entry is 10, so the world origin lies 10 ahead.
  const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
  Mat4 r = Mat4::Identity();
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) = axes[row].x;
    r.at(row, 1) = axes[row].y;
    r.at(row, 2) = axes[row].z;
    r.at(row, 3) = -Vector3::Dot(axes[row], p);
  }
  return r;
}

// The engine looks down +z, so depth grows with z (clip -1 at near, 1 at far).
Mat4 Perspective(float fovDeg, float aspect, float n, float f) {
  // The angle is the vertical one, and the 1 in the bottom row puts z into w for the perspective
  // divide. With near 1 and far 3 the depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
  // gives 3 / 3 = 1.
  Mat4 r;
  const float t = 1 / std::tan(fovDeg * engine::Mathf::Deg2Rad / 2);
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  r.at(2, 2) = (f + n) / (f - n);
  r.at(2, 3) = -2 * f * n / (f - n);
  r.at(3, 2) = 1;
  return r;
}

// Takes half the width and half the height of the view. Here w stays 1, so size does not change
// with distance; depth runs from -1 at near to 1 at far as in Perspective.
Mat4 Orthographic(float halfW, float halfH, float n, float f) {
  Mat4 r = Mat4::Identity();
  r.at(0, 0) = 1 / halfW;
  r.at(1, 1) = 1 / halfH;
  r.at(2, 2) = 2 / (f - n);
  r.at(2, 3) = -(f + n) / (f - n);
  return r;
}

// Position and normal, interleaved and uploaded as they stand; VertexAttributes describes this
// layout to OpenGL and has to change with it.
struct Vertex {
  float p[3], n[3];
};

// Triangles of a convex solid around the origin: each face's normal points away from it,
// so the generators need not care about winding. Faces through the origin (a plane) face up.
void AddTriangle(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c) {
  // Corners that coincide or lie on one line give no normal, as happens where a ring of Revolve
  // shrinks to a point, and the triangle is left out.
  Vector3 n = Vector3::Cross(b - a, c - a).normalized();
  if (n == Vector3::zero()) return;
  const float side = Vector3::Dot(n, (a + b + c) / 3.f);
  if (std::fabs(side) < 1e-6f)
    n = n.y < 0 ? -n : n;
  else if (side < 0)
    n = -n;
  // Only the normal is turned, not the order of the corners, so these meshes need face culling to
  // stay off.
  for (Vector3 v : {a, b, c}) out.push_back({{v.x, v.y, v.z}, {n.x, n.y, n.z}});
}

// The corners must run round the edge in order, because the quad is split along the diagonal from
// a to c.
void AddQuad(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  AddTriangle(out, a, b, c);
  AddTriangle(out, a, c, d);
}

std::vector<Vertex> BoxMesh() {
  std::vector<Vertex> v;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-0.5f, 0.5f}) {
      // Puts the fixed side on `axis` and the two free coordinates on the axes after it, wrapping
      // round: for axis 1, s is y, u is z and w is x. Six faces of two triangles make 36 vertices.
      auto corner = [&](float u, float w) {
        float c[3];
        c[axis] = s;
        c[(axis + 1) % 3] = u;
        c[(axis + 2) % 3] = w;
        return Vector3(c[0], c[1], c[2]);
      };
      AddQuad(v, corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f));
    }
  return v;
}

// A solid of revolution about y from rings of (height, radius), top to bottom.
std::vector<Vertex> Revolve(const std::vector<std::pair<float, float>>& rings, int slices) {
  // Each pair of neighbouring rings makes a band of `slices` quads. Each triangle carries its own
  // normal, so curved solids are shaded in flat facets. A sphere's 13 rings and 20 slices make 12
  // bands of 20 quads.
  std::vector<Vertex> v;
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int j = 0; j < slices; ++j) {
      const float a0 = 2 * engine::Mathf::PI * static_cast<float>(j) / static_cast<float>(slices);
      const float a1 = 2 * engine::Mathf::PI * static_cast<float>(j + 1) / static_cast<float>(slices);
      auto at = [&](size_t r, float a) {
        return Vector3(rings[r].second * std::cos(a), rings[r].first, rings[r].second * std::sin(a));
      };
      AddQuad(v, at(i, a0), at(i, a1), at(i + 1, a1), at(i + 1, a0));
    }
  return v;
}

// The angle is measured from the top of the y axis on a circle of radius 0.5: 0 gives the pole at
// offset + 0.5 with radius 0, and half of PI gives the widest ring at `offset`. Both ends are
// included, so there are stacks + 1 rings.
std::vector<std::pair<float, float>> HemisphereRings(int stacks, float from, float to, float offset) {
  std::vector<std::pair<float, float>> rings;
  for (int i = 0; i <= stacks; ++i) {
    const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(stacks);
    rings.push_back({offset + 0.5f * std::cos(t), 0.5f * std::sin(t)});
  }
  return rings;
}

std::vector<Vertex> SphereMesh() { return Revolve(HemisphereRings(12, 0, engine::Mathf::PI, 0), 20); }

// The hemispheres sit half a unit above and below the origin, for a total height of 2. The
// straight side needs no rings of its own: it is the band between the upper half's last ring and
// the lower half's first, both of radius 0.5.
std::vector<Vertex> CapsuleMesh() {
  auto rings = HemisphereRings(6, 0, engine::Mathf::PI / 2, 0.5f);
  auto lower = HemisphereRings(6, engine::Mathf::PI / 2, engine::Mathf::PI, -0.5f);
  rings.insert(rings.end(), lower.begin(), lower.end());
  return Revolve(rings, 20);
}

// The rings of radius 0 at heights 1 and -1 close the two ends; without them the cylinder would be
// an open tube.
std::vector<Vertex> CylinderMesh() { return Revolve({{1, 0}, {1, 0.5f}, {-1, 0.5f}, {-1, 0}}, 20); }

// Ten units along each side at y = 0; it passes through the origin, so AddTriangle makes its
// normal point up.
std::vector<Vertex> PlaneMesh() {
  std::vector<Vertex> v;
  AddQuad(v, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
  return v;
}

// Faces the viewer once rotated like the camera.
std::vector<Vertex> QuadMesh() {
  // Written out by hand because the quad passes through the origin, where AddTriangle cannot tell
  // which side faces the viewer.
  std::vector<Vertex> v;
  for (Vector3 p : {Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(-0.5f, -0.5f, 0),
                    Vector3(0.5f, 0.5f, 0), Vector3(-0.5f, 0.5f, 0)})
    v.push_back({{p.x, p.y, p.z}, {0, 0, -1}});
  return v;
}

// A mat4 attribute takes four locations and a mat3 three, so the pose fills 2 to 5, the normal
// matrix 6 to 8 and the colour 9. The shadow lookup is shifted by 0.5 times uShadowOffset where
// the light falls straight on, and by up to 1.5 times where it grazes the surface.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
// Per instance (or one value for a single draw): the pose, its normal matrix and the colour.
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj, uLightViewProj;
uniform vec3 uToLight;
uniform float uShadowOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vLight;
flat out vec4 vColor;
void main() {
  vec4 w = aModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  // The shadow map is read a little off the surface, the more the steeper the light falls on it, so a
  // surface never shadows itself between the map's texels.
  vec3 n = normalize(vNormal);
  float slope = 1.0 - abs(dot(n, uToLight));
  vLight = uLightViewProj * vec4(w.xyz + n * uShadowOffset * (0.5 + slope), 1.0);
  gl_Position = uViewProj * w;
}
)";

// Shadow takes away only the diffuse part, so the ambient light remains. Points outside the shadow
// map count as lit. uShadows 0 skips the lookup, 1 makes one, and other values average nine
// lookups spaced 1.5 texels apart for a softer edge. Fog density 0 gives exp(0) = 1, the plain
// colour.
const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vLight;
flat in vec4 vColor;
uniform bool uLit;
uniform vec3 uAmbient, uToLight, uLightColor, uCamera, uFogColor;
uniform float uFogDensity;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
// Each lookup compares against the four nearest texels and blends them, so even a hard edge is not stepped.
float lightReaching() {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (uShadows == 0 || p.z > 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
  const float bias = 0.0002;
  if (uShadows == 1) return texture(uShadowMap, vec3(p.xy, p.z - bias));
  vec2 texel = 1.5 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
  return lit / 9.0;
}
void main() {
  vec3 c = vColor.rgb;
  if (uLit) {
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0) * lightReaching();
    c *= uAmbient + uLightColor * diffuse;
  }
  float fog = exp(-uFogDensity * distance(vWorld, uCamera));
  fragColor = vec4(mix(uFogColor, c, fog), vColor.a);
}
)";

// Reads the same attribute locations as the main program, so the same vertex arrays and draw
// methods serve both passes.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPos, 1.0); }
)";

// Nothing to compute: OpenGL writes the depth by itself, and the shadow framebuffer has no colour.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A failure throws with the driver's log, so the constructor that asked for the program fails too.
GLuint Compile(GLenum type, const char* source) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader compile failed: ") + log);
  }
  return s;
}

GLuint Link(const char* vertex, const char* fragment) {
  const GLuint p = glCreateProgram(), v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // The shaders stay attached, so OpenGL keeps them until the program itself is deleted.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("shader link failed");
  return p;
}

// First locations of the instance attributes; they must match the layout numbers in both vertex
// shaders.
constexpr GLuint kModelAttribute = 2, kNormalAttribute = 6, kColorAttribute = 9;

// Read by the shaders as vertex attributes, per instance from a buffer or as one value for a single draw.
Instance MakeInstance(const Mat4& model, Color color) {
  Instance d{};
  d.model = model.m;
  for (int c = 0; c < 3; ++c) {
    // Dividing each column by its squared length gives the inverse transpose of rotation and
    // scale, which keeps normals upright on stretched shapes. A scale of 2 along x turns (2, 0, 0)
    // into (0.5, 0, 0). The lower bound avoids dividing by zero when an axis is scaled to nothing.
    Vector3 axis{model.at(0, c), model.at(1, c), model.at(2, c)};
    axis = axis / std::max(axis.sqrMagnitude(), 1e-12f);
    d.normal[c * 3] = axis.x;
    d.normal[c * 3 + 1] = axis.y;
    d.normal[c * 3 + 2] = axis.z;
  }
  d.color[0] = color.r;
  d.color[1] = color.g;
  d.color[2] = color.b;
  d.color[3] = color.a;
  return d;
}

// Plain OpenGL names that free nothing by themselves: copies refer to the same objects, and
// SceneRenderer's destructor deletes them.
struct Mesh {
  GLuint vao = 0, vbo = 0;
  // The same vertices with the per-instance attributes read from an instance buffer.
  GLuint instancedVao = 0;
  GLsizei count = 0;
};

// Records into the bound vertex array and takes its data from the bound array buffer, so both have
// to be bound first.
void VertexAttributes() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, n)));
}

Mesh Upload(const std::vector<Vertex>& v, GLenum usage = GL_STATIC_DRAW) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), usage);
  VertexAttributes();
  // The vertex buffer is still bound from above, so both vertex arrays read the same vertices.
  glGenVertexArrays(1, &m.instancedVao);
  glBindVertexArray(m.instancedVao);
  VertexAttributes();
  // Divisor 1 moves these attributes on once per instance rather than per vertex. Their pointers
  // are left for InstanceAttributes, which has to run before a draw.
  for (GLuint a = kModelAttribute; a <= kColorAttribute; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  m.count = static_cast<GLsizei>(v.size());
  return m;
}

// Points the bound instanced vertex array's per-instance attributes at `first` of the bound instance buffer.
void InstanceAttributes(size_t first) {
  // Shifting the pointers by whole instances is how a draw starts in the middle of a buffer: with
  // first = 10 the attributes begin at byte 10 * sizeof(Instance).
  const size_t base = first * sizeof(Instance);
  const auto at = [&](size_t offset) { return reinterpret_cast<void*>(base + offset); };
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          at(offsetof(Instance, model) + c * 4 * sizeof(float)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(kNormalAttribute + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          at(offsetof(Instance, normal) + c * 3 * sizeof(float)));
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
}

constexpr int kShadowSize = 2048;
// The side of the square the shadow map covers around what the camera looks at, in metres.
constexpr float kShadowReach = 40;

// One mesh to be drawn by itself. The mesh pointer refers into Gl and is not owned; the box
// matters only where the part is tested against a frustum and may otherwise stay at its default.
struct Drawable {
  Instance instance;
  const Mesh* mesh;
  Box box{};
};

}  // namespace

struct SceneRenderer::Gl {
  GLuint program = 0, depthProgram = 0;
  std::array<Mesh, kShapes> shapes;  // by PrimitiveShape
  Mesh quad, lines;
  GLuint shadowFbo = 0, shadowMap = 0;
  // The static renderers' instances (opaque ones first), and the particles' of this frame.
  GLuint staticInstances = 0, streamInstances = 0;
  StaticBatches statics;
  std::vector<Instance> stream;
  std::vector<Drawable> moving;
  std::vector<Vertex> lineVertices;

  // An unknown or unused name gives -1, which OpenGL ignores when a uniform is set.
  GLint Uniform(GLuint p, const char* name) const { return glGetUniformLocation(p, name); }
  void SetMat4(GLuint p, const char* name, const Mat4& m) const {
    glUniformMatrix4fv(Uniform(p, name), 1, GL_FALSE, m.m.data());
  }
  // This and the two setters below look names up in the main program, but OpenGL writes to the one
  // in use, so glUseProgram(program) must come first.
  void SetVec3(const char* name, Vector3 v) const { glUniform3f(Uniform(program, name), v.x, v.y, v.z); }
  void SetColor3(const char* name, Color c) const { glUniform3f(Uniform(program, name), c.r, c.g, c.b); }
  void SetLit(bool lit) const { glUniform1i(Uniform(program, "uLit"), lit); }

  // One draw call of one mesh, with the current program (lit or not as last set).
  void DrawOne(const Drawable& d, int& calls, GLenum mode = GL_TRIANGLES) const {
    // The plain vertex array leaves the instance attributes disabled, so the shader reads these
    // constant values. They belong to the context and not to the mesh, so they are all set again
    // for each draw.
    for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(kModelAttribute + c, d.instance.model.data() + c * 4);
    for (GLuint c = 0; c < 3; ++c) glVertexAttrib3fv(kNormalAttribute + c, d.instance.normal.data() + c * 3);
    glVertexAttrib4fv(kColorAttribute, d.instance.color.data());
    glBindVertexArray(d.mesh->vao);
    glDrawArrays(mode, 0, d.mesh->count);
    ++calls;
  }

  // One draw call for `count` instances of a mesh from an instance buffer.
  void DrawMany(const Mesh& mesh, GLuint buffer, size_t first, size_t count, int& calls) const {
    // An empty range costs no draw call and is not counted.
    if (!count) return;
    glBindVertexArray(mesh.instancedVao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    InstanceAttributes(first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(count));
    ++calls;
  }

  void DrawBatches(const std::vector<Batch>& batches, const Frustum& view, int& calls) const {
    for (const Batch& b : batches)
      if (view.Sees(b.box)) DrawBatch(b, calls);
  }

  // The batch's range refers to the static instance buffer, so the last upload has to match the
  // batches being drawn.
  void DrawBatch(const Batch& b, int& calls) const {
    DrawMany(shapes[b.shape], staticInstances, b.first, b.count, calls);
  }

  void UploadStatics(const std::vector<Instance>& instances) const {
    glBindBuffer(GL_ARRAY_BUFFER, staticInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STATIC_DRAW);
  }
};

SceneRenderer::SceneRenderer() : gl_(std::make_unique<Gl>()) {
  gl_->program = Link(kVertex, kFragment);
  gl_->depthProgram = Link(kDepthVertex, kDepthFragment);
  // Indexed by the number of a renderer's shape, so the order here has to follow PrimitiveShape.
  gl_->shapes = {Upload(BoxMesh()), Upload(SphereMesh()), Upload(CapsuleMesh()), Upload(CylinderMesh()),
                 Upload(PlaneMesh())};
  gl_->quad = Upload(QuadMesh());
  gl_->lines = Upload({}, GL_STREAM_DRAW);
  glGenBuffers(1, &gl_->staticInstances);
  glGenBuffers(1, &gl_->streamInstances);
  glGenTextures(1, &gl_->shadowMap);
  glBindTexture(GL_TEXTURE_2D, gl_->shadowMap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  // Linear filtering with comparison switched on makes one lookup blend four depth tests, as the
  // fragment shader's sampler2DShadow expects. LEQUAL means lit when the point is no farther from
  // the light than the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &gl_->shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, gl_->shadowMap, 0);
  // The framebuffer has depth only, so it is told to expect no colour to write or read; the
  // setting stays with this framebuffer.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
  // The shapes are listed by index, so an added shape has to be added here too.
  for (Mesh* m : {&gl_->shapes[0], &gl_->shapes[1], &gl_->shapes[2], &gl_->shapes[3], &gl_->shapes[4], &gl_->quad,
                  &gl_->lines}) {
    glDeleteBuffers(1, &m->vbo);
    glDeleteVertexArrays(1, &m->vao);
    glDeleteVertexArrays(1, &m->instancedVao);
  }
  glDeleteBuffers(1, &gl_->staticInstances);
  glDeleteBuffers(1, &gl_->streamInstances);
  glDeleteFramebuffers(1, &gl_->shadowFbo);
  glDeleteTextures(1, &gl_->shadowMap);
  glDeleteProgram(gl_->program);
  glDeleteProgram(gl_->depthProgram);
}

int SceneRenderer::staticRenderers() const { return gl_->statics.parts(); }
int SceneRenderer::staticRebuilds() const { return gl_->statics.rebuilds(); }

namespace {

// Takes the first enabled directional light found, or null when there is none.
engine::Light* MainLight(engine::Engine& engine) {
  for (engine::Light* l : engine.FindObjectsOfType<engine::Light>())
    if (l->enabled() && l->type == engine::Light::Type::Directional) return l;
  return nullptr;
}

// White stands in when there is no material or the material has no main colour.
Color MaterialColor(const engine::Renderer& r) {
  const auto& m = r.sharedMaterial();
  return m && m->HasProperty(engine::Material::MainColor) ? m->color() : Color::white();
}

// The sky is one flat clear colour: the skybox's tint, mid grey if it has none, or the ambient
// light without a skybox.
Color SkyColor(engine::Engine& engine) {
  const engine::RenderSettingsState& rs = engine.renderSettings();
  if (!rs.skybox) return rs.ambientLight;
  return rs.skybox->HasProperty("_Tint") ? rs.skybox->GetColor("_Tint") : Color{0.5f, 0.5f, 0.5f};
}

// Line segments (pairs of points) outlining the colliders, in world space.
void ColliderLines(engine::Engine& engine, std::vector<Vertex>& out) {
  // The normals only fill the vertex layout; the lines are drawn unlit in a single colour.
  auto segment = [&](Vector3 a, Vector3 b) {
    out.push_back({{a.x, a.y, a.z}, {0, 1, 0}});
    out.push_back({{b.x, b.y, b.z}, {0, 1, 0}});
  };
  auto circle = [&](Vector3 c, Vector3 u, Vector3 v, float r) {
    constexpr int n = 24;
    for (int i = 0; i < n; ++i) {
      const float a0 = 2 * engine::Mathf::PI * static_cast<float>(i) / n, a1 = 2 * engine::Mathf::PI * static_cast<float>(i + 1) / n;
      segment(c + (u * std::cos(a0) + v * std::sin(a0)) * r, c + (u * std::cos(a1) + v * std::sin(a1)) * r);
    }
  };
  for (engine::Collider* col : engine.FindObjectsOfType<engine::Collider>()) {
    if (!col->enabled()) continue;
    const engine::Transform& t = col->transform();
    const engine::ColliderShape s = col->shape();
    const Vector3 scale = t.lossyScale();
    // Spheres and capsules grow by the largest axis scale and so stay round, while box corners go
    // through the transform and follow each axis.
    const float maxScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 axes[3] = {t.right(), t.up(), t.forward()};
    const Vector3 centre = t.TransformPoint(s.center);
    if (s.kind == engine::ColliderShape::Kind::Box) {
      // The three low bits of the index choose the side on x, y and z: corner 5 is +x, -y, +z.
      auto corner = [&](int i) {
        const Vector3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        return t.TransformPoint(s.center + Vector3::Scale(s.size, sign));
      };
      // Corners joined by an edge differ in one bit. Starting only from the corner where that bit
      // is clear draws each of the 12 edges once.
      for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
          if (!(i & bit)) segment(corner(i), corner(i | bit));
    } else if (s.kind == engine::ColliderShape::Kind::Sphere) {
      const float r = s.radius * maxScale;
      circle(centre, axes[0], axes[1], r);
      circle(centre, axes[1], axes[2], r);
      circle(centre, axes[0], axes[2], r);
    } else {
      const float r = s.radius * maxScale;
      const Vector3 along = axes[s.direction], u = axes[(s.direction + 1) % 3], v = axes[(s.direction + 2) % 3];
      // Distance from the centre to each end's centre: height 2 and radius 0.5 at scale 1 give
      // 0.5. A height below the diameter is held at 0, which leaves a sphere.
      const float half = std::max(0.f, s.height / 2 * maxScale - r);
      for (float end : {-half, half}) {
        circle(centre + along * end, u, v, r);
        circle(centre + along * end, along, u, r);
      }
      for (Vector3 side : {u, -u, v, -v}) segment(centre + side * r - along * half, centre + side * r + along * half);
    }
  }
}

}  // namespace

void SceneRenderer::Draw(engine::Engine& engine, int width, int height, bool showColliders) {
  Gl& gl = *gl_;
  // The counts start again with each scene; DrawModel adds to them without a reset.
  calls_ = {};
  const Color sky = SkyColor(engine);
  glViewport(0, 0, width, height);
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The clear comes first, so a scene without a main camera shows the plain sky.
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;

  const engine::Transform& ct = camera->transform();
  // A height of 0 counts as 1 to keep the division valid.
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const Mat4 proj = camera->orthographic ? Orthographic(camera->orthographicSize() * aspect, camera->orthographicSize(),
                                                        camera->nearClipPlane(), camera->farClipPlane())
                                         : Perspective(camera->fieldOfView(), aspect, camera->nearClipPlane(),
                                                       camera->farClipPlane());
  const Mat4 viewProj = proj * View(ct.position(), ct.rotation());

  // Static renderers (marked, or settled) are gathered in the scene's order and compared with the last
  // gathering: only a change (one added, gone, moved or recoloured) uploads their instances again.
  gl.moving.clear();
  gl.statics.Begin();
  const uint32_t mask = camera->cullingMask;
  const auto gather = [&](engine::SceneObject& o) {
    // The mask has one bit per layer: an object on layer 3 is drawn only if the bit of value 8 is
    // set.
    if (!o.activeInHierarchy() || !(mask & (1u << o.layer()))) return true;
    bool isStatic = false, asked = false;
    for (const auto& c : o.components()) {
      const auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get());
      if (!r || !r->enabled() || !r->alive()) continue;
      // The object is asked at most once, and only if it has a live, enabled renderer.
      if (!asked) {
        isStatic = o.isStatic();
        asked = true;
      }
      const engine::Transform& t = r->transform();
      const size_t shape = static_cast<size_t>(r->shape);
      // The pose is worked out anew each frame, which lets Offer notice a static part that moved.
      // Parts it does not take, or all of them with batching off, go on the moving list with a box
      // for culling.
      const Instance instance = MakeInstance(Pose(t.position(), t.rotation(), t.lossyScale()), MaterialColor(*r));
      if (!batching_ || !gl.statics.Offer(r, shape, instance, isStatic))
        gl.moving.push_back({instance, &gl.shapes[shape], WorldBox(instance, shape)});
    }
    return true;
  };
  // By reference: the visitor's function holds it without allocating.
  engine.visitObjects(std::ref(gather));
  // With batching off all gathered renderers are on the moving list, and leftover static batches
  // would draw them a second time.
  if (!batching_)
    gl.statics.Clear();
  else if (gl.statics.End())
    gl.UploadStatics(gl.statics.instances());

  // The shadow map covers a square around what the camera looks at.
  engine::Light* light = MainLight(engine);
  // The light's shadow setting goes to the shader as a number, and 0 also skips the shadow pass.
  const int shadows = light ? static_cast<int>(light->shadows) : 0;
  Mat4 lightViewProj = Mat4::Identity();
  if (light) {
    // The focus lies 20 units ahead of the camera. The light's viewpoint is set 80 units back from
    // it along the light's direction, and depth runs from 0 to 160, so the focus falls in the
    // middle of the range.
    const Vector3 focus = ct.position() + ct.forward() * (kShadowReach / 2);
    const Quaternion q = light->transform().rotation();
    lightViewProj = Orthographic(kShadowReach, kShadowReach, 0, 4 * kShadowReach) *
                    View(focus - (q * Vector3::forward()) * (2 * kShadowReach), q);
  }
  GLint target = 0;
  // The caller may be drawing into a framebuffer of its own, so the bound one is remembered and
  // put back after the shadow pass instead of assuming 0.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // the engine's frame is left-handed: winding says nothing here
  if (shadows) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.shadowFbo);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(gl.depthProgram);
    gl.SetMat4(gl.depthProgram, "uLightViewProj", lightViewProj);
    // Glass lets the light through: a see-through part casting a full shadow darkened what lay
    // behind it and striped its own far faces with the shadow map's steps.
    const Frustum sun(lightViewProj.m);
    // Culling uses the light's view and not the camera's, since something out of the camera's
    // sight can still cast a shadow into it.
    gl.DrawBatches(gl.statics.opaque(), sun, calls_.shadow);
    for (const Drawable& d : gl.moving)
      if (!d.instance.seeThrough() && (!batching_ || sun.Sees(d.box))) gl.DrawOne(d, calls_.shadow);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
  }

  const engine::RenderSettingsState& rs = engine.renderSettings();
  glUseProgram(gl.program);
  gl.SetMat4(gl.program, "uViewProj", viewProj);
  gl.SetMat4(gl.program, "uLightViewProj", lightViewProj);
  gl.SetColor3("uAmbient", rs.ambientLight);
  // Without a light the direction is only a valid filler: the light colour is black and the
  // ambient light alone remains.
  const Vector3 toLight = light ? -(light->transform().forward()) : Vector3::up();
  gl.SetVec3("uToLight", toLight);
  const Color lc = light ? light->color : Color::black();
  const float li = light ? light->intensity() : 0;
  gl.SetColor3("uLightColor", {lc.r * li, lc.g * li, lc.b * li});
  gl.SetVec3("uCamera", ct.position());
  gl.SetColor3("uFogColor", rs.fogColor);
  glUniform1f(gl.Uniform(gl.program, "uFogDensity"), rs.fog ? rs.fogDensity : 0.f);
  glUniform1i(gl.Uniform(gl.program, "uShadows"), shadows);
  // 1.5 * 40 / 2048 is about 0.029 units, which the vertex shader then scales with the slope.
  glUniform1f(gl.Uniform(gl.program, "uShadowOffset"), 1.5f * kShadowReach / kShadowSize);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gl.shadowMap);
  glUniform1i(gl.Uniform(gl.program, "uShadowMap"), 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.SetLit(true);
  // See-through static parts last, over what lies behind them.
  const Frustum view(viewProj.m);
  // Drawing near parts first lets the depth test reject much of what lies behind them before it is
  // shaded.
  for (const Batch* b : gl.statics.NearestFirst(ct.position(), view)) gl.DrawBatch(*b, calls_.scene);
  for (const Drawable& d : gl.moving)
    if (!batching_ || view.Sees(d.box)) gl.DrawOne(d, calls_.scene);
  gl.DrawBatches(gl.statics.seeThrough(), view, calls_.scene);

  // Particles: camera-facing quads rising from the emitter, placed by a fixed hash so they hold still between frames.
  gl.SetLit(false);
  gl.stream.clear();
  const float now = static_cast<float>(engine.time().time);
  for (engine::ParticleSystem* ps : engine.FindObjectsOfType<engine::ParticleSystem>()) {
    if (!ps->enabled() || !(camera->cullingMask & (1u << ps->object().layer()))) continue;
    // At most 200 quads are drawn for each system, however many particles it reports.
    const int n = std::min(ps->particleCount(), 200);
    // Particles take the material colour of a renderer on the same object, or a pale, slightly
    // see-through grey.
    const engine::Renderer* own = ps->object().GetComponent<engine::Renderer>();
    const Color color = own ? MaterialColor(*own) : Color{0.9f, 0.9f, 0.9f, 0.8f};
    const Vector3 origin = ps->transform().position();
    for (int k = 0; k < n; ++k) {
      // The fraction of a large sine gives a scattered value from 0 to 1 that depends only on
      // particle and salt. The factor 12 keeps inputs apart: salts 1 to 3 give 1, 2, 3 for
      // particle 0 and 13, 14, 15 for particle 1.
      const auto hash = [&](int salt) {
        const float h = std::sin(static_cast<float>(k * 12 + salt) * 12.9898f) * 43758.5453f;
        return h - std::floor(h);
      };
      // A life lasts two seconds and climbs two units, and the hash staggers the starts: with hash
      // 0.25 at time 1 the life is 0.75 and the height 1.5. Past 1 it wraps back to the emitter.
      const float life = std::fmod(now * 0.5f + hash(3), 1.f);
      const Vector3 p = origin + Vector3(hash(1) - 0.5f, life * 2, hash(2) - 0.5f);
      gl.stream.push_back(MakeInstance(Pose(p, ct.rotation(), {0.15f, 0.15f, 0.15f}), color));
    }
  }
  // One upload and one instanced draw serve all systems together; with batching off each quad is a
  // draw call of its own.
  if (batching_ && !gl.stream.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, gl.streamInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.stream.size() * sizeof(Instance)), gl.stream.data(),
                 GL_STREAM_DRAW);
    gl.DrawMany(gl.quad, gl.streamInstances, 0, gl.stream.size(), calls_.scene);
  } else {
    for (const Instance& particle : gl.stream) gl.DrawOne({particle, &gl.quad}, calls_.scene);
  }

  if (showColliders) {
    gl.lineVertices.clear();
    ColliderLines(engine, gl.lineVertices);
    glBindBuffer(GL_ARRAY_BUFFER, gl.lines.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.lineVertices.size() * sizeof(Vertex)),
                 gl.lineVertices.data(), GL_STREAM_DRAW);
    // DrawOne takes the number of vertices from the mesh, so it has to follow the new contents of
    // the buffer.
    gl.lines.count = static_cast<GLsizei>(gl.lineVertices.size());
    // Without the depth test the outlines show through the solids around them.
    glDisable(GL_DEPTH_TEST);
    gl.DrawOne({MakeInstance(Mat4::Identity(), {0.2f, 1, 0.3f, 1}), &gl.lines}, calls_.scene, GL_LINES);
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

namespace {

// Walks the whole subtree and checks only the renderers' own enabled flag, not whether their
// objects are active as Draw does.
void CollectRenderers(engine::Transform& t, std::vector<engine::MeshRenderer*>& out) {
  for (engine::MeshRenderer* r : t.object().GetComponents<engine::MeshRenderer>())
    if (r->enabled()) out.push_back(r);
  for (engine::Transform* c : t.children()) CollectRenderers(*c, out);
}

}  // namespace

// Clears and fills the bound framebuffer and changes the viewport, so the caller has to bind its
// target first and restore both afterwards.
void SceneRenderer::DrawModel(engine::SceneObject& root, int width, int height) {
  Gl& gl = *gl_;
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::vector<engine::MeshRenderer*> renderers;
  CollectRenderers(root.transform(), renderers);
  // A model with nothing to draw leaves a fully transparent picture.
  if (renderers.empty()) return;
  // Starting from a real renderer's bounds keeps the world origin from being pulled into the box.
  engine::Bounds box = renderers.front()->bounds();
  for (const engine::MeshRenderer* r : renderers) box.Encapsulate(r->bounds());
  const Vector3 centre = box.center;
  // Half the box's diagonal, kept above zero so that the viewing distance and the clip planes stay
  // valid.
  const float radius = std::max(box.extents.magnitude(), 0.01f);
  // A three-quarter view from the model's own front left, far enough for its bounding sphere to fit.
  const Quaternion facing = root.transform().rotation() * Quaternion::Euler(20, 140, 0);
  constexpr float fov = 30;
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  // Models are wider than tall: the bounding sphere fits across the picture's width.
  const float across = std::atan(std::tan(engine::Mathf::Deg2Rad * fov / 2) * aspect);
  // The distance at which a sphere just touches the sides of the view. For 320 by 128 the half
  // angle across is about 34 degrees and the distance about 1.8 radii, so the sphere lies between
  // 0.8 and 2.8 radii away, inside the clip planes at about 0.18 and 5.4.
  const float fit = radius / std::sin(across);
  const Vector3 eye = centre - facing * Vector3::forward() * fit;
  const Mat4 viewProj = Perspective(fov, aspect, fit * 0.1f, fit * 3) * View(eye, facing);

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Without blending, a part's alpha is written to the picture as it is, not mixed with the
  // transparent background.
  glDisable(GL_BLEND);
  glUseProgram(gl.program);
  gl.SetMat4(gl.program, "uViewProj", viewProj);
  gl.SetMat4(gl.program, "uLightViewProj", Mat4::Identity());
  gl.SetColor3("uAmbient", {0.45f, 0.45f, 0.5f});
  // The light is fixed relative to the viewer, from above, to the right and from the viewer's
  // side, so models are lit alike whichever way they stand in the world.
  gl.SetVec3("uToLight", (facing * Vector3(0.4f, 0.8f, -0.5f)).normalized());
  gl.SetColor3("uLightColor", {0.75f, 0.75f, 0.7f});
  gl.SetVec3("uCamera", eye);
  gl.SetColor3("uFogColor", Color::black());
  glUniform1f(gl.Uniform(gl.program, "uFogDensity"), 0.f);
  glUniform1i(gl.Uniform(gl.program, "uShadows"), 0);
  gl.SetLit(true);
  for (const engine::MeshRenderer* r : renderers) {
    const engine::Transform& t = r->transform();
    gl.DrawOne({MakeInstance(Pose(t.position(), t.rotation(), t.lossyScale()), MaterialColor(*r)),
                &gl.shapes[static_cast<size_t>(r->shape)]},
               calls_.scene);
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace window
