#include "five_in_a_row.h"
#include "game_state.h"
#include "rules.h"
#include "test_games.h"

#include <QtTest>

#include <array>

namespace {

// A board of plain texts whose display does nothing: only the rules are measured.
class QuietBoard : public BoardView {
public:
    std::array<std::string, CellCount + 1> texts;

    std::string cellText(int cell) const override { return texts[cell]; }
    void setCellText(int cell, const std::string& text) override { texts[cell] = text; }
    void setCellColour(int, Side) override {}
    void setCellEnabled(int, bool) override {}
    void setTurnIndicator(Side) override {}
    void showCount(Side, int) override {}
    std::string nameEntry(Side) const override { return {}; }
    void showMessage(const std::string&) override {}
    void openWinnerDialog() override {}
};

// Full, without five in a row.
void fillWithoutLine(QuietBoard& board)
{
    for (int cell = 1; cell <= BoardView::CellCount; ++cell)
        board.texts[cell] = std::string(1, drawnBoard[(cell - 1) / 10][(cell - 1) % 10]);
}

} // namespace

class BenchRules : public QObject {
    Q_OBJECT

private slots:
    void fiveInARowOnAFullBoardWithoutLine()
    {
        QuietBoard board;
        fillWithoutLine(board);
        bool found = false;
        QBENCHMARK
        {
            found |= holdsFiveInARow(board, Side::O);
        }
        QVERIFY(!found);
    }

    void checkDrawOnAFullBoard()
    {
        QuietBoard board;
        fillWithoutLine(board);
        GameState state;
        Rules rules(state, board);
        QBENCHMARK
        {
            rules.CheckDraw();
        }
    }
};

QTEST_APPLESS_MAIN(BenchRules)
#include "bench_rules.moc"
