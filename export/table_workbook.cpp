/*
 * Writes a list of headings and rows of texts as one worksheet: bold headings in row 0, each
 * heading column as wide as its longest text plus two, and each row one below the heading row.
 * Texts that read as plain decimals become numbers whose format shows the same decimals, and all
 * other texts stay strings.
 */
#include "table_workbook.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>

#include "workbook_file.h"

namespace exporting {

namespace {

// The decimals of a plain decimal number ("-12", "3.10"); -1 for other text.
int plainNumberDecimals(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.([0-9]{1,6}))?$"));
    const QRegularExpressionMatch match = number.match(text);
    // Group 3 holds the decimals and is empty when there is no point: "-12" gives 0 and "3.10"
    // gives 2, while "007" or "1e5" gives -1.
    return match.hasMatch() ? match.capturedLength(3) : -1;
}

class SheetWriter
{
public:
    SheetWriter(lxw_workbook* book, lxw_worksheet* sheet) : m_book(book), m_sheet(sheet)
    {
        m_heading = workbook_add_format(book);
        format_set_bold(m_heading);
    }

    void heading(int column, const QString& text)
    {
        check(worksheet_write_string(m_sheet, 0, column, text.toUtf8().constData(), m_heading));
    }

    void cell(int row, int column, const QString& text)
    {
        if (text.isEmpty())
            return;
        const int decimals = plainNumberDecimals(text);
        if (decimals < 0)
            check(worksheet_write_string(m_sheet, row, column, text.toUtf8().constData(), nullptr));
        else
            check(worksheet_write_number(m_sheet, row, column, text.toDouble(), numberFormat(decimals)));
    }

    lxw_error firstError() const { return m_error; }

private:
    lxw_format* numberFormat(int decimals)
    {
        // One format per count of decimals, added to the workbook the first time it is asked for;
        // 3 gives the pattern "0.000".
        lxw_format*& format = m_numberFormats[decimals];
        if (!format) {
            format = workbook_add_format(m_book);
            const QByteArray pattern = decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0');
            format_set_num_format(format, pattern.constData());
        }
        return format;
    }

    void check(lxw_error error)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_workbook* m_book;
    lxw_worksheet* m_sheet;
    lxw_format* m_heading;
    QHash<int, lxw_format*> m_numberFormats;
    lxw_error m_error = LXW_NO_ERROR;
};

}  // namespace

Document tableWorkbook(const QString& sheetName, const QStringList& headings, const QList<QStringList>& rows)
{
    return writtenWorkbook([&](lxw_workbook* book) {
        const QByteArray name = sheetName.toUtf8();
        // A name the library refuses ends the work before any sheet is added.
        if (const lxw_error refused = workbook_validate_sheet_name(book, name.constData()))
            return refused;
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
        SheetWriter writer(book, sheet);
        // Widths are set only for heading columns, so cells beyond them keep the default width.
        for (int c = 0; c < headings.size(); ++c) {
            writer.heading(c, headings[c]);
            int width = headings[c].size();
            for (const QStringList& row : rows)
                width = std::max(width, int(row.value(c).size()));
            worksheet_set_column(sheet, c, c, width + 2, nullptr);
        }
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                writer.cell(r + 1, c, rows[r][c]);
        return writer.firstError();
    });
}

}  // namespace exporting
