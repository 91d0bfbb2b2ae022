// Writes a data folder at the loaders' limits, for trying the program or the loaders by hand.
// Usage: make_data <folder>
#include "make_data.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!make_data::MakeDataFolder(folder)) {
        std::fprintf(stderr, "could not write the data folder %s\n", argv[1]);
        return 1;
    }
    std::printf("data folder written: %s\n", argv[1]);
    return 0;
}
