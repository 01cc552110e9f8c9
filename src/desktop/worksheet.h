#pragma once
// Worksheets of practice problems on A4 pages: the problems first, three to a
// page with room for the answers, then their answers and worked solutions,
// two to a page, starting on a new page. Every page is numbered "n / total"
// and every problem carries its number, so a class can find it again in the
// program. Painted onto any paged device: a printer, or a PDF file.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "texts/catalogue.h"

class QPagedPaintDevice;
class QWidget;

inline constexpr int kProblemsPerPage = 3;
inline constexpr int kSolutionsPerPage = 2;

// The pages a worksheet of `count` problems takes.
int worksheetPageCount(int count);

// Paints problems first, first + 1, … (count of them, the numbers wrapping after
// the largest) onto the device, set to A4 portrait here. False if the device
// could not be painted on.
bool paintWorksheet(QPagedPaintDevice& device, const texts::Catalogue& catalogue, std::uint32_t first,
                    int count, std::string_view decimalSeparator = ".");

struct WorksheetRange {
    std::uint32_t first;
    int count;
};
// Asks how many problems and from which number (by default 10 from `current`);
// none when cancelled.
std::optional<WorksheetRange> askWorksheetRange(QWidget* parent, const texts::Catalogue& catalogue,
                                                std::uint32_t current);
// Qt's print dialog, then the worksheet onto the printer chosen (or a PDF file).
void printWorksheetThroughDialog(QWidget* parent, const texts::Catalogue& catalogue,
                                 const WorksheetRange& range);
