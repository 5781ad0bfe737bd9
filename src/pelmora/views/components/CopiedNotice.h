#pragma once

#include <QLabel>
#include <cstdint>

class QAbstractButton;

namespace pelmora {

class ResultHandOff;

// "Resultado copiado." under a result's actions, shown for a few seconds each time the result goes
// to the clipboard. Screen readers meet it as a notification, which they announce as it appears.
// Its room stays kept while it is hidden, so the actions never move.
class CopiedNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr int shownMs = 4000;

    CopiedNotice(ResultHandOff* handOff, QWidget* parent = nullptr);
    ~CopiedNotice() override;

    void showCopied();

    // The mail button follows its hand-off: not usable while one is under way, and given the
    // keyboard focus back afterwards when it had it.
    static void followMail(QAbstractButton* mail, ResultHandOff* handOff);

private:
    std::uint64_t timer_ = 0;
    bool timing_ = false;
};

} // namespace pelmora
