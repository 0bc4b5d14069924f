#pragma once

// For headers that only hold references to the toolkit's components.
namespace Engine {

class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Graphic;
class Image;
class InputField;
class LayoutGroup;
class RawImage;
class RectTransform;
class RecyclingList;
class ScrollView;
class Slider;
class Text;
class Toggle;
class UiParticles;

}  // namespace Engine
