#include "generation/SystemRandomSource.h"

#include "generation/UniformDraw.h"

#include <algorithm>

namespace pellox {

// The watch for fork() starts before any byte is buffered.
SystemRandomSource::SystemRandomSource()
{
    WatchForks();
    generation_ = ProcessGeneration();
}

SystemRandomSource::~SystemRandomSource() { Discard(); }

void SystemRandomSource::Reseed()
{
    // Bytes are never handed out twice, and the unread rest of the buffer has been seen by no one,
    // so a new composition may go on from it. A forked child, though, holds a copy of its
    // parent's unread bytes, which the parent will hand out too: the child drops them.
    const std::uint64_t generation = ProcessGeneration();
    if (generation != generation_) {
        Discard();
        generation_ = generation;
    }
}

std::uint32_t SystemRandomSource::Draw(std::uint32_t n)
{
    return DrawUniform(n, [this] { return NextByte(); });
}

void SystemRandomSource::FillFromPool(std::span<char> out, std::string_view pool)
{
    // A pool of one character takes no byte; a longer one than 256 takes several per attempt.
    if (pool.size() < 2 || pool.size() > 0x100u) {
        RandomSource::FillFromPool(out, pool);
        return;
    }
    const PoolByteTable& table = TableFor(pool);
    while (!out.empty()) {
        if (next_ == buffer_.size()) {
            Refill();
        }
        const RunFill fill = FillRunFromBytes(out, table, std::span(buffer_).subspan(next_));
        next_ += fill.BytesUsed;
        out = out.subspan(fill.Filled);
    }
}

// Inline, as the table is looked up for every run: a library built as position-independent code
// would otherwise call these through the symbol table.
inline bool SystemRandomSource::CachedTable::IsFor(std::string_view pool) const
{
    return std::string_view(Pool.data(), PoolSize) == pool;
}

inline const PoolByteTable& SystemRandomSource::TableFor(std::string_view pool)
{
    // Most runs draw on the pool of the run before.
    if (tables_[lastUsed_].IsFor(pool)) {
        return tables_[lastUsed_].Table;
    }
    return OtherTableFor(pool);
}

const PoolByteTable& SystemRandomSource::OtherTableFor(std::string_view pool)
{
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i].IsFor(pool)) {
            lastUsed_ = i;
            return tables_[i].Table;
        }
    }
    // Made over the table made longest ago.
    lastUsed_ = nextMade_;
    nextMade_ = (nextMade_ + 1) % tables_.size();
    CachedTable& made = tables_[lastUsed_];
    std::copy(pool.begin(), pool.end(), made.Pool.begin());
    made.PoolSize = pool.size();
    made.Table = MakePoolByteTable(pool);
    return made.Table;
}

void SystemRandomSource::Refill()
{
    FillFromSystem(buffer_.data(), buffer_.size());
    next_ = 0;
}

void SystemRandomSource::Discard()
{
    // Through a volatile pointer, so that the wipe in the destructor is not optimised away.
    volatile std::uint8_t* bytes = buffer_.data();
    for (std::size_t i = 0; i < buffer_.size(); ++i) {
        bytes[i] = 0;
    }
    next_ = buffer_.size();
}

} // namespace pellox
