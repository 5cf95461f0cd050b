#include "generation/SystemRandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace pellox {
namespace {

std::vector<std::uint8_t> DrawBytes(SystemRandomSource& random, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random.Draw(256));
    }
    return bytes;
}

// The child of a fork() holds a copy of the parent's unread bytes; a composition in the child
// starts with Reseed and must not repeat what the parent goes on to hand out.
TEST(SystemRandomSource, AForkedChildDoesNotRepeatItsParentsBytes)
{
    SystemRandomSource random;
    DrawBytes(random, 16); // the buffer now holds unread bytes

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        random.Reseed();
        const std::vector<std::uint8_t> bytes = DrawBytes(random, 64);
        const bool written =
            write(pipeEnds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    random.Reseed();
    const std::vector<std::uint8_t> parentBytes = DrawBytes(random, 64);

    std::vector<std::uint8_t> childBytes(64);
    std::size_t got = 0;
    while (got < childBytes.size()) {
        const ssize_t n = read(pipeEnds[0], childBytes.data() + got, childBytes.size() - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(got, childBytes.size());
    EXPECT_NE(childBytes, parentBytes);
}

} // namespace
} // namespace pellox
