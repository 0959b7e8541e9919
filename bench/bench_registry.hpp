// Benchmarks registered at run time, one per screen.
#pragma once

namespace bench {

void registerScreenBenchmarks();
void registerWindowBenchmarks();

}  // namespace bench
