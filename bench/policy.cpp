// Cleaning the privacy policy's HTML into plain text: 1 MB of paragraphs with tags, spaces and
// entities, in both views' forms (aim: under 20 ms each).
#include <benchmark/benchmark.h>

#include <string>

#include "services/privacy/PolicyText.h"

namespace {

std::string PolicyHtml(size_t bytes) {
    const std::string paragraph =
        "<p>We keep <b>no</b> personal data&nbsp;of children. Questions: write to us &amp; we answer.</p>"
        "<p>Second&emsp;part<br/>with a break &#8203;and a lone < sign</p>";
    std::string html;
    html.reserve(bytes + paragraph.size());
    while (html.size() < bytes) html += paragraph;
    return html;
}

void BM_CleanDomestic(benchmark::State& s) {
    const std::string html = PolicyHtml(1 << 20);
    for (auto _ : s) benchmark::DoNotOptimize(PolicyText::CleanDomestic(html));
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * html.size()));
}
BENCHMARK(BM_CleanDomestic)->Unit(benchmark::kMillisecond);

void BM_CleanOverseas(benchmark::State& s) {
    const std::string html = PolicyHtml(1 << 20);
    for (auto _ : s) benchmark::DoNotOptimize(PolicyText::CleanOverseas(html));
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * html.size()));
}
BENCHMARK(BM_CleanOverseas)->Unit(benchmark::kMillisecond);

}  // namespace
