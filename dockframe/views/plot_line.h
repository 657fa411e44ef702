#pragma once

class CDC;

// Line-to the point whose device coordinates were computed in double; each is
// truncated toward zero. A point without an int coordinate (not finite, or
// beyond the int range) is left out: no line is drawn and the current position
// stays where it was.
void LineToTruncated(CDC* pDC, double x, double y);
