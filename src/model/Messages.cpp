/*
 * Keeps one pointer through which the program's messages go; it is never null, because SetMessages
 * puts the silent object in place of nullptr.
 */
#include "model/Messages.h"

namespace {
class TSilentMessages final : public TMessages {
public:
    void Info(const std::string&) override {}
    bool YesNo(const std::string&) override { return false; }
    void Error(const std::string&) override {}
};

TSilentMessages silent;
TMessages* current = &silent;
} // namespace

void SetMessages(TMessages* messages) { current = messages ? messages : &silent; }
TMessages& Messages() { return *current; }
