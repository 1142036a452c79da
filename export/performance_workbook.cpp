#include "performance_workbook.h"

#include "workbook_file.h"

namespace exporting {

namespace {

constexpr double kHeadingRowHeight = 30;
constexpr double kFirstColumnWidth = 10;

// Writes the cells of the sheet and remembers the first refusal of the
// library (a text too long for a cell, for instance).
class SheetWriter
{
public:
    SheetWriter(lxw_workbook* book, lxw_worksheet* sheet) : m_sheet(sheet)
    {
        m_centred = workbook_add_format(book);
        format_set_align(m_centred, LXW_ALIGN_CENTER);
        m_wrapped = workbook_add_format(book);
        format_set_text_wrap(m_wrapped);
    }

    void write(const QString& title, const PerformanceGrid& grid)
    {
        // Sheet rows and columns from 0 here; the grid's (r, c) goes to (r + 1, c).
        merge(0, 0, 0, kGridSize - 1, title, m_centred);
        merge(1, 1, 1, kGridSize - 1, grid[0][1], m_centred);
        merge(1, 0, 2, 0, grid[0][0], m_wrapped);
        check(worksheet_set_row(m_sheet, 0, kHeadingRowHeight, nullptr));
        check(worksheet_set_row(m_sheet, 1, kHeadingRowHeight, nullptr));
        check(worksheet_set_column(m_sheet, 0, 0, kFirstColumnWidth, nullptr));
        for (int c = 1; c < kGridSize; ++c)
            text(2, c, grid[1][c]);
        for (int r = 2; r < kGridSize; ++r)
            for (int c = 0; c < kGridSize; ++c)
                text(r + 1, c, grid[r][c]);
    }

    lxw_error firstError() const { return m_error; }

private:
    void merge(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& value, lxw_format* format)
    {
        check(worksheet_merge_range(m_sheet, firstRow, firstColumn, lastRow, lastColumn,
                                    value.toUtf8().constData(), format));
    }

    // An empty text leaves the cell empty.
    void text(int row, int column, const QString& value)
    {
        check(worksheet_write_string(m_sheet, row, column, value.toUtf8().constData(), nullptr));
    }

    void check(lxw_error error)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_worksheet* m_sheet;
    lxw_format* m_centred;
    lxw_format* m_wrapped;
    lxw_error m_error = LXW_NO_ERROR;
};

}  // namespace

Document performanceWorkbook(const QString& title, const PerformanceGrid& grid)
{
    return writtenWorkbook([&](lxw_workbook* book) {
        SheetWriter writer(book, workbook_add_worksheet(book, nullptr));
        writer.write(title, grid);
        return writer.firstError();
    });
}

}  // namespace exporting
