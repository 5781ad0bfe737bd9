#pragma once

#include "pelmora/views/kvs/QuestionnaireScreen.h"

namespace pelmora {

class AppServices;
class KVS;
class KVSSkin;

// The nutritional-assessment screen: the KVS logic with its phone or tablet layout.
class KVSScreen : public QuestionnaireScreen {
    Q_OBJECT
public:
    // The services are handed to the logic; they outlive the screen.
    explicit KVSScreen(const AppServices& services, QWidget* parent = nullptr);
    ~KVSScreen() override;

    KVS* kvs() const { return kvs_; }
    KVSSkin* skin() const { return skin_; }

protected:
    void followFormFactor() override;

private:
    KVS* kvs_;
    KVSSkin* skin_;
};

} // namespace pelmora
