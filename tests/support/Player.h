#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace vantorra {
class ControlSlider;
class EditBox;
class Node;
}  // namespace vantorra

namespace vantorra::test {

// Plays the real game as a person would: finds what the screen shows by its caption or its
// picture and touches it where it is drawn. A control that is covered, hidden or disabled is
// not pressed by such a touch, so the step that needed it fails.
class Player {
 public:
  // Runs frames of game time with the network polled until `done` holds; false when it did not
  // within `seconds` of real time.
  bool waitFor(const std::function<bool()>& done, double seconds = 45);
  // Lets that much game time pass.
  void play(float seconds);
  // One frame of game time, drawn whether or not the game draws now: a player that lets its
  // frames pass undrawn draws what it then looks at.
  void drawnFrame();

  // The visible node that shows this text (a label) or this picture (a sprite whose file name
  // ends so, "Image/Button/next_btn.png", or that shows this frame of a loaded sheet,
  // "logo_3.png"); the frontmost where several do. Null when none. Given `within`, only that
  // node and what it holds are looked at.
  Node* caption(const std::string& text, const Node* within = nullptr) const;
  Node* picture(const std::string& file, const Node* within = nullptr) const;
  // The entry box labelled so: the box nearest the label on its right, or else below it.
  EditBox* box(const std::string& label) const;
  // The slider whose row is labelled so: the one nearest the label, on its right.
  ControlSlider* slider(const std::string& label) const;

  // A finger down and up at the node's centre, or at a point given as a fraction of its size
  // from its bottom left corner; false when that is not on screen.
  bool tap(Node* node, Vec2 fraction = Vec2(0.5f, 0.5f));
  // A finger down and up at a point of the design screen, on whatever is drawn there.
  bool tapAt(Vec2 at);
  bool tapCaption(const std::string& text);
  bool tapPicture(const std::string& file);
  // Taps the box, types the text over what it held and presses Return.
  bool type(const std::string& label, const std::string& text);
  // A finger put down at one point and moved to another in `moves` steps, a frame each, then
  // lifted; false when either point is off screen.
  bool drag(Vec2 from, Vec2 to, int moves);
  // The mouse wheel turned at a point, then a frame.
  void wheel(Vec2 at, float steps);

  // Every node a person could see now, back to front.
  static std::vector<Node*> visibleNodes();

  // What a person waits out before touching, as the spinner of a running request: a touch then
  // would fall on the cover, not on what was meant. Taps wait while it holds, up to the usual
  // limit of waitFor.
  void waitBeforeTouchingWhile(std::function<bool()> busy) { busy_ = std::move(busy); }

  // Where a node's centre is drawn, in design points.
  static Vec2 centreOf(const Node& node);
  static Vec2 pointOf(const Node& node, Vec2 fraction);

  // The number of frames run so far.
  long frames() const { return frames_; }

 private:
  void frame();
  long frames_ = 0;
  std::function<bool()> busy_;
};

}  // namespace vantorra::test
