#pragma once
// Windows that float beside the pointer (tips): shown without being activated
// and never taking the keyboard focus, so typing stays where it was.
namespace fw {

class Window;

void NeverTakeFocus(Window* window);

} // namespace fw
