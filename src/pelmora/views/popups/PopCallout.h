#pragma once

#include "platform/Callout.h"

#include <QVariant>
#include <QVariantList>
#include <functional>

namespace platform {
class ListView;
}

namespace pelmora {

// A screen's pop-up picker: one list next to the control the user tapped. Picking a row that was
// not selected, or pressing outside, closes it and hands the selected item to the call-back; the
// call-back belongs to one opening only. The list keeps its selection while its items stay the same.
class PopCallout : public platform::Callout {
    Q_OBJECT
public:
    using CallBack = std::function<void(const QVariant& item)>;

    static constexpr int rowHeight = 44;
    static constexpr int listWidth = 280;
    static constexpr int visibleRows = 7;
    static constexpr int rowTextPx = 16;
    // The row renderer's space left and right of its label.
    static constexpr int rowPadding = 16;
    static constexpr int handleWidth = 10;

    explicit PopCallout(QWidget* parent = nullptr);

    // Items are texts, shown as they are, or records whose "label" is shown.
    void setData(const QVariantList& items);
    void setCallBack(CallBack callBack) { callBack_ = std::move(callBack); }
    bool hasCallBack() const { return static_cast<bool>(callBack_); }
    // The list's selection at the last closing (invalid when none).
    QVariant selectedData() const { return selectedData_; }

    platform::ListView* list() const { return list_; }

protected:
    void pressedOutside(QPoint position) override;

private:
    void closeByUser();
    // Moves the list to the nearest whole row once scrolling has come to rest.
    void snapToRow();
    void onClosed(bool commit);

    platform::ListView* list_;
    CallBack callBack_;
    QVariant selectedData_;
    bool userClosing_ = false;
    bool snapping_ = false;
};

} // namespace pelmora
