#pragma once
// A component drawn in a colour of its own (sprites, UI graphics), which a
// clip's alpha curve fades without knowing what draws it.
namespace wf {

class Fadable {
 public:
  virtual void setAlpha(float alpha) = 0;

 protected:
  ~Fadable() = default;
};

}  // namespace wf
