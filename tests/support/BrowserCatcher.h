#pragma once

#include <QObject>
#include <QUrl>
#include <vector>

namespace pelmora::test {

// Takes the https addresses the program hands to the desktop's browser while it lives, so tests
// can check them and nothing opens.
class BrowserCatcher : public QObject {
    Q_OBJECT
public:
    BrowserCatcher();
    ~BrowserCatcher() override;

    std::vector<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url);
};

} // namespace pelmora::test
