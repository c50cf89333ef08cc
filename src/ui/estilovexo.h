#pragma once

#include <QColor>

class QApplication;
class QTableView;

// The house look: Qt's Fusion style with a slate palette, and the grid colours that several
// windows share.
namespace CorVexo
{
inline constexpr QColor VermelhoClaro{254, 129, 122}; // cancelled, or nothing served
inline constexpr QColor VerdeClaro{174, 255, 174};    // finished, or fully served
inline constexpr QColor Pessego{255, 202, 149};       // in expedition
inline constexpr QColor AmareloClaro{255, 255, 168};  // partly served, or in picking
inline constexpr QColor CianoClaro{157, 255, 255};    // labels printed
inline constexpr QColor AmareloMonitor{255, 255, 81}; // monitors: partly done
inline constexpr QColor VerdeMonitor{128, 255, 0};    // monitors: complete
inline constexpr QColor RoxoVexo{65, 30, 90};         // the suite's dark purple (main window, about box)
inline constexpr QColor AzulMarinho{0, 0, 128};       // the wait window's text
} // namespace CorVexo

// Fusion with the slate palette and the suite's mark as the windows' icon, for the whole program.
void AplicarEstiloVexo(QApplication &aplicacao);

// A list grid of the house: whole rows selected one at a time, read-only, titles that can be
// clicked (the window sorts), no row numbers.
void PrepararGrade(QTableView *grade);
