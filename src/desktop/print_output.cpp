#include "desktop/print_output.h"

#include <QPrinter>

void PrintOutput::prepare(QPrinter& printer) const
{
    if (!fileName_.isEmpty()) printer.setOutputFileName(fileName_);
}

void PrintOutput::remember(const QPrinter& printer)
{
    fileName_ = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}
