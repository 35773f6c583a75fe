// Times what the Console client does with a month's usage-cost answer (decode every entry,
// then fold it into an APIUsage) against nlohmann::json::parse of the same bytes alone. The
// body is a realistic one: 31 days × 40 API keys × 6 models in each of the three groups,
// about 4 MB.
//
//   build/bench/bench_claude [google-benchmark flags]

#include "ClaudeAPIService.h"
#include "ClaudeResponses.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

const char* const kModels[] = {"Claude Sonnet 4.5 Usage", "Claude Opus 4.1 Usage", "Claude Haiku 4.5 Usage",
                               "Claude Sonnet 4 Usage", "Claude Opus 4 Usage", "Claude 3.5 Haiku Usage"};
const char* const kTokenTypes[] = {"uncached_input_tokens", "output_tokens", "cache_read_input_tokens"};

std::string makeBody()
{
    std::mt19937 random(20251231);
    std::uniform_real_distribution<double> cents(0.0, 5000.0);
    std::string body = "{";
    const char* const groups[] = {"costs", "web_search_costs", "code_execution_costs"};
    for (int g = 0; g < 3; ++g) {
        body += (g ? ",\"" : "\"") + std::string(groups[g]) + "\":{";
        for (int day = 1; day <= 31; ++day) {
            char date[16];
            std::snprintf(date, sizeof date, "2025-12-%02d", day);
            body += (day > 1 ? ",\"" : "\"") + std::string(date) + "\":[";
            for (int key = 0; key < 40; ++key) {
                for (int m = 0; m < 6; ++m) {
                    char entry[512];
                    std::snprintf(entry, sizeof entry,
                                  "%s{\"workspace_id\":\"wrkspc_01HZX8YQK3M5N7P9R2\",\"key_id\":\"apikey_01JA%08dXYZQW\","
                                  "\"model_name\":\"%s\",\"total\":%.6f,\"token_type\":\"%s\",\"usage_type\":\"message\"}",
                                  key || m ? "," : "", key * 7919, kModels[m], cents(random), kTokenTypes[(key + m) % 3]);
                    body += entry;
                }
            }
            body += "]";
        }
        body += "}";
    }
    return body + "}";
}

const QByteArray& body()
{
    static const QByteArray bytes = QByteArray::fromStdString(makeBody());
    return bytes;
}

void BM_BareParse(benchmark::State& state)
{
    const QByteArray& bytes = body();
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(bytes.cbegin(), bytes.cend());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeAndAggregate(benchmark::State& state)
{
    const QByteArray& bytes = body();
    std::map<QString, QString> names;
    for (int key = 0; key < 40; ++key)
        names.emplace(QStringLiteral("apikey_01JA%1XYZQW").arg(key * 7919, 8, 10, QLatin1Char('0')), QStringLiteral("Key %1").arg(key));
    const CurrentSpendResponse spend{123456, QStringLiteral("2026-01-01T00:00:00.000Z")};
    const PrepaidCreditsResponse credits{500000, QStringLiteral("USD"), std::nullopt};
    const QDateTime resets = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (auto _ : state) {
        const UsageCostResponse cost = decodeUsageCost(parseBody(bytes));
        APIUsage usage = aggregateConsoleUsage(spend, resets, credits, &cost, names);
        benchmark::DoNotOptimize(usage);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["body_MB"] = double(bytes.size()) / 1e6;
}

} // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndAggregate)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
