#pragma once
// A platform for the fuzz targets and the corpus maker: no dialogs, no clock, and
// random values taken in turn from a fixed list, so a password made twice is the same.
#include "../tests/quiet_platform.h"

#include <cstdlib>
#include <utility>
#include <vector>

class FixedPlatform : public QuietPlatform {
public:
    explicit FixedPlatform(std::vector<double> values = {0.5}) : values_(std::move(values)) {}

    Answer message_box(const QString&, const QString&, Buttons) override { return Answer::Ok; }
    int choice_box(const QString&, const QString&, const QStringList&, int preferred) override { return preferred; }
    std::optional<QString> input_or_cancel(const QString&, const QString&) override { return QString(); }
    [[noreturn]] void end(int) override { std::abort(); }
    double random() override
    {
        const double v = values_[next_ % values_.size()];
        ++next_;
        return v;
    }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};
