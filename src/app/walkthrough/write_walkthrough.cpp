// Writes the walkthrough page from the game's guide: er_walkthrough FILE. Run by the build.
#include <fstream>
#include <iostream>

#include "game/guide/walkthrough_page.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: er_walkthrough FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << game::guide::walkthroughPage();
    out.close();
    if (!out) {
        std::cerr << "er_walkthrough: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
