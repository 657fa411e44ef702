#pragma once

#include <string>

// The texts that dialog data exchange writes for numbers and the parsing it
// applies on the way back. Floats show in their short form with 6
// significant digits (53.0 as "53", 6.5 as "6.5"), doubles with 15.
std::string FormatIntText(int value);
std::string FormatFloatText(float value);
std::string FormatDoubleText(double value);

// Leading and trailing blanks are allowed; anything else that is not part of
// the number, an empty text or a value out of the type's range is refused.
bool ParseIntText(const std::string& text, int& value);
bool ParseFloatText(const std::string& text, float& value);
bool ParseDoubleText(const std::string& text, double& value);
