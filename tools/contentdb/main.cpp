// Builds the shipped content database: pelmora_contentdb OUTPUT SOURCE.sql...
#include "ContentDbBuilder.h"

#include <iostream>

// Exits with 2 for wrong usage and 1 for a failed build. The first source that fails ends the run,
// so write() is reached only after all of them have loaded, in the order given.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.sqlite SOURCE.sql...\n";
        return 2;
    }
    pelmora::ContentDbBuilder builder;
    for (int i = 2; i < argc; ++i) {
        if (!builder.load(argv[i])) {
            std::cerr << "pelmora_contentdb: " << builder.error() << '\n';
            return 1;
        }
    }
    if (!builder.write(argv[1])) {
        std::cerr << "pelmora_contentdb: " << builder.error() << '\n';
        return 1;
    }
    std::cout << "pelmora_contentdb: " << builder.statementCount() << " statements -> " << argv[1] << '\n';
    return 0;
}
