#pragma once
// The resize rule of the one-grid schedule windows: wider than widthAbove twips, the
// grid and its caption take the window's width less 250 twips; higher than heightAbove,
// the grid reaches down to 600 twips above the window's bottom.
class QWidget;
class TwipsForm;

void followWindowSize(const TwipsForm& form, QWidget& grid, QWidget& caption, double widthAbove,
                      double heightAbove);
