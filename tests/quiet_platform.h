#pragma once
// The base of the platforms that play without a screen or a clock (random play,
// fuzzing, benchmarks): repainting, pauses and seeding do nothing.
#include "core/platform.h"

class QuietPlatform : public Platform {
public:
    void repaint_now() override {}
    void wait(int) override {}
    void seed() override {}
};
