// MachineObserver: the moments a window's machine passes through.
#pragma once

namespace kwibo {

// Told of the moments a window's machine passes through, for whoever wants to
// time them. The machine calls it at each moment; every method does nothing
// unless overridden, so an observer takes only the moments it needs.
class MachineObserver {
 public:
  virtual ~MachineObserver() = default;

  // A picture went out to the window.
  virtual void Presented() {}
  // The program begins to block on the player: a wait for the mouse, not a tone.
  virtual void WaitBegan() {}
  // A mouse button went down or up, as the machine takes the window's event.
  virtual void ButtonChanged(bool /*down*/) {}
};

}  // namespace kwibo
