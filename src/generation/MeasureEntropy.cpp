#include "generation/MeasureEntropy.h"

#include "generation/ComposePassword.h"
#include "generation/Pools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// How a composition draws, and what follows from it. Take a length L, the r required kinds in
// force with their pools K_1..K_r (disjoint, each inside the combined pool C) and a password w.
//
// L >= r. Each reservation lands on a free position, uniformly among them: a draw that hits a
// free position takes it, and after L misses one more draw picks among the free ones. So the
// reserved positions are a uniform ordered tuple of r distinct positions, one of (L)_r =
// L(L-1)...(L-r+1). A password with n_k characters from K_k comes from n_1...n_r of the tuples,
// each giving it the probability prod 1/|K_k| * |C|^-(L-r):
//     P(w) = prod n_k / ((L)_r * prod |K_k| * |C|^(L-r)).
// Entropy is the mean of -log2 P(w): log2 (L)_r + sum log2 |K_k| + (L-r) log2 |C| - sum E[log2 n_k],
// where n_k is the reserved position plus a Binomial(L-r, |K_k|/|C|) count of the free ones.
// The likeliest password has the largest prod n_k under n_k >= 1 and sum n_k <= L: counts as even
// as possible, summing to L.
//
// L < r. The first L kinds take every position in a uniform order, and each later kind takes over
// the position of its last draw, uniform over all L. A template of kinds per position yields
// prod |K| passwords, equally likely, and different templates yield different passwords; so the
// few templates are enumerated. L = 0 is the empty text, 0 bits.
//
// Variable mode. The m lengths are equally likely and give different texts: the entropy is
// log2 m plus the mean over the lengths, the min-entropy log2 m plus the smallest.

namespace pellox {

namespace {

constexpr std::size_t MaxKinds = 3;

struct Shape {
    std::array<std::size_t, MaxKinds> Required{}; // |K_k| in reservation order
    std::size_t Kinds = 0;                        // r
    std::size_t Combined = 0;                     // |C|
};

double Log2(std::size_t value) { return std::log2(static_cast<double>(value)); }

// ln k! for k from 0 to count - 1.
std::vector<double> LnFactorials(std::size_t count)
{
    std::vector<double> table(std::max<std::size_t>(count, 1));
    for (std::size_t k = 1; k < table.size(); ++k) {
        table[k] = table[k - 1] + std::log(static_cast<double>(k));
    }
    return table;
}

// E[log2(1 + X)] for X ~ Binomial(trials, part / whole), each term of the sum in logarithms so
// that long passwords neither underflow nor overflow.
double MeanLog2OfOnePlusBinomial(std::size_t trials, std::size_t part, std::size_t whole,
                                 const std::vector<double>& lnFactorial)
{
    if (part == whole) {
        return Log2(trials + 1);
    }
    const double lnHit = std::log(static_cast<double>(part)) - std::log(static_cast<double>(whole));
    const double lnMiss = std::log(static_cast<double>(whole - part)) - std::log(static_cast<double>(whole));
    double mean = 0;
    for (std::size_t hits = 1; hits <= trials; ++hits) {
        const double lnProbability = lnFactorial[trials] - lnFactorial[hits] - lnFactorial[trials - hits] +
                                     static_cast<double>(hits) * lnHit +
                                     static_cast<double>(trials - hits) * lnMiss;
        mean += std::exp(lnProbability) * Log2(hits + 1);
    }
    return mean;
}

EntropyBits AtLeastOnePositionPerKind(std::size_t length, const Shape& shape,
                                      const std::vector<double>& lnFactorial)
{
    const std::size_t free = length - shape.Kinds;
    double draws = static_cast<double>(free) * Log2(shape.Combined);
    for (std::size_t k = 0; k < shape.Kinds; ++k) {
        draws += Log2(length - k) + Log2(shape.Required[k]);
    }
    double meanCounts = 0;
    for (std::size_t k = 0; k < shape.Kinds; ++k) {
        meanCounts += MeanLog2OfOnePlusBinomial(free, shape.Required[k], shape.Combined, lnFactorial);
    }
    double largestCounts = 0;
    if (shape.Kinds > 0) {
        const std::size_t even = length / shape.Kinds;
        const std::size_t oneMore = length % shape.Kinds;
        largestCounts = static_cast<double>(shape.Kinds - oneMore) * Log2(even) +
                        static_cast<double>(oneMore) * Log2(even + 1);
    }
    return {draws - meanCounts, draws - largestCounts};
}

EntropyBits FewerPositionsThanKinds(std::size_t length, const Shape& shape)
{
    using Template = std::array<std::size_t, MaxKinds>; // the kind on each position
    constexpr std::size_t Unset = MaxKinds;
    std::vector<std::pair<Template, double>> templates;
    const auto place = [&](const auto& self, const Template& slots, std::size_t kind,
                           double probability) -> void {
        if (kind == shape.Kinds) {
            const auto same = std::find_if(templates.begin(), templates.end(),
                                           [&](const auto& entry) { return entry.first == slots; });
            if (same == templates.end()) {
                templates.emplace_back(slots, probability);
            } else {
                same->second += probability;
            }
            return;
        }
        // Kind k finds length - k free positions while there are any, else takes one over.
        const std::size_t choices = kind < length ? length - kind : length;
        for (std::size_t position = 0; position < length; ++position) {
            if (kind >= length || slots[position] == Unset) {
                Template next = slots;
                next[position] = kind;
                self(self, next, kind + 1, probability / static_cast<double>(choices));
            }
        }
    };
    place(place, Template{Unset, Unset, Unset}, 0, 1.0);

    EntropyBits bits{0, std::numeric_limits<double>::infinity()};
    for (const auto& [slots, probability] : templates) {
        double surprise = -std::log2(probability);
        for (std::size_t position = 0; position < length; ++position) {
            surprise += Log2(shape.Required[slots[position]]);
        }
        bits.Entropy += probability * surprise;
        bits.MinEntropy = std::min(bits.MinEntropy, surprise);
    }
    return bits;
}

EntropyBits OneLength(std::size_t length, const Shape& shape, const std::vector<double>& lnFactorial)
{
    if (length == 0) {
        return {};
    }
    return length >= shape.Kinds ? AtLeastOnePositionPerKind(length, shape, lnFactorial)
                                 : FewerPositionsThanKinds(length, shape);
}

} // namespace

std::optional<EntropyBits> MeasureEntropy(const GenerationSettings& settings)
{
    const CharacterPools pools = BuildPools(settings);
    Shape shape;
    shape.Combined = pools.Combined.size();
    if (shape.Combined == 0) {
        return std::nullopt;
    }
    for (const Reservation& reservation : RequiredKinds(settings, pools)) {
        shape.Required[shape.Kinds++] = reservation.Pool.size();
    }

    const LengthRange lengths = CompositionLengths(settings);
    const std::vector<double> lnFactorial = LnFactorials(lengths.High + 1);
    const std::size_t count = lengths.High - lengths.Low + 1;
    EntropyBits bits{0, std::numeric_limits<double>::infinity()};
    for (std::size_t length = lengths.Low; length <= lengths.High; ++length) {
        const EntropyBits one = OneLength(length, shape, lnFactorial);
        bits.Entropy += one.Entropy / static_cast<double>(count);
        bits.MinEntropy = std::min(bits.MinEntropy, one.MinEntropy);
    }
    bits.Entropy += Log2(count);
    bits.MinEntropy += Log2(count);
    return bits;
}

} // namespace pellox
