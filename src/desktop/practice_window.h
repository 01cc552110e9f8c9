#pragma once
// The practice window ("演習"): a numbered problem, one answer box per asked
// quantity with its unit and its mark after "答え合わせ", the worked solution
// after "解答", the next problem, a problem's device explored in the other
// windows, and worksheets printed. A view of practice::PracticeModel.

#include <QWidget>
#include <array>
#include <functional>

#include "practice/practice_model.h"
#include "texts/catalogue.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QPagedPaintDevice;

class PracticeWindow : public QWidget {
public:
    // The most quantities a problem asks.
    static constexpr std::size_t kMostAsked = 3;

    explicit PracticeWindow(const texts::Catalogue& catalogue, QWidget* parent = nullptr);

    practice::PracticeModel& model() { return model_; }
    void mirrorModel();
    // Every text in the language; the boxes keep what they hold.
    void setCatalogue(const texts::Catalogue& catalogue);

    // "特性グラフで見る" hands the problem's device to the owner, which sets
    // up its windows; F1 opens the guide, which the owner keeps.
    void setExplorer(std::function<void(const practice::Setup&)> explore) { explore_ = std::move(explore); }
    void setGuideOpener(std::function<void()> open) { openGuide_ = std::move(open); }

    // "問題用紙を印刷…": asks the count and first number, then prints through
    // Qt's print dialog.
    void printWorksheet();

    // The controls, public so that tests reach them.
    QLabel* NumberCaption = nullptr;
    QLineEdit* NumberBox = nullptr;
    QPushButton* NextButton = nullptr;
    QLabel* ProblemLabel = nullptr;
    std::array<QLabel*, kMostAsked> AnswerCaptions{};
    std::array<QLineEdit*, kMostAsked> AnswerBoxes{};
    std::array<QLabel*, kMostAsked> UnitLabels{};
    std::array<QLabel*, kMostAsked> MarkLabels{};
    QLabel* ToleranceLabel = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* SolutionButton = nullptr;
    QPushButton* ExploreButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QLabel* SolutionLabel = nullptr;

private:
    void createControls();
    void connectEvents();
    void applyTexts();
    template <class Event>
    void forward(Event&& event);

    practice::PracticeModel model_;
    const texts::Catalogue* catalogue_;
    std::function<void(const practice::Setup&)> explore_;
    std::function<void()> openGuide_;
    bool mirroring_ = false;
};
