#pragma once

namespace pb {

enum class LengthUnit { Pixel, Percent, Auto };

/// A length of a style sheet: panel units ("px"), a percentage of a reference size, or auto.
struct StyleLength {
  float Value = 0;
  LengthUnit Unit = LengthUnit::Pixel;

  static StyleLength Px(float value) { return {value, LengthUnit::Pixel}; }
  static StyleLength Percent(float value) { return {value, LengthUnit::Percent}; }
  static StyleLength Auto() { return {0, LengthUnit::Auto}; }

  bool IsAuto() const { return Unit == LengthUnit::Auto; }
  /// Panel units; a percentage is taken of `reference`; auto gives 0.
  float Resolve(float reference) const {
    if (Unit == LengthUnit::Percent) return Value * reference / 100.0f;
    if (Unit == LengthUnit::Auto) return 0;
    return Value;
  }
  bool operator==(const StyleLength& other) const = default;
};

/// A translation, each axis in panel units or in per cent of the element's own size.
struct StyleTranslate {
  StyleLength X;
  StyleLength Y;
  bool operator==(const StyleTranslate& other) const = default;
};

}  // namespace pb
