// Renders one sound description into a WAV file: synth INPUT OUTPUT
#include "Mixer.h"
#include "Parser.h"
#include "WavFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: synth DESCRIPTION OUTPUT.wav\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto result = synth::Parser::Parse(text.str());
    if (auto* error = std::get_if<synth::Parser::Error>(&result)) {
        std::cerr << argv[1] << ":" << error->line << ": " << error->message << "\n";
        return 1;
    }
    synth::Audio audio = synth::Mixer::Render(std::get<synth::Description>(result));
    // Write beside the target and rename, so a failed run leaves no half file behind.
    std::string temp = std::string(argv[2]) + ".part";
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << synth::WavFile::Encode(audio);
        written = bool(out.flush());
    }
    if (!written || std::rename(temp.c_str(), argv[2]) != 0) {
        std::remove(temp.c_str());
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
