// Draws the program's pictures once, at build time, and writes them out as C++ arrays of raw
// pixels, so that the program shows them without drawing or decoding anything at start-up.
// Usage: generate_pictures <header to write> <source to write>
#include "PictureDrawing.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Byte values written on each line of a generated array.
constexpr int BytesPerTextLine = 24;

std::string headerText()
{
    std::string text = "// Written by generate_pictures at build time.\n"
                       "#pragma once\n\n#include \"RawPicture.h\"\n\nnamespace embeddedpictures {\n\n";
    for (const picturedrawing::Picture& picture : picturedrawing::pictures())
        text += "extern const RawPicture " + std::string(picture.name) + ";\n";
    // The bound comes from the same pictures() count, so five pictures give all[5], which matches
    // the source's definition.
    text += "\n// In the order the drawing code lists them.\nextern const RawPicture* const all["
        + std::to_string(picturedrawing::pictures().size()) + "];\n\n}  // namespace embeddedpictures\n";
    return text;
}

void writePixels(std::ofstream& out, const std::string& arrayName, const QImage& image)
{
    // QImage needs 32-bit pixels aligned to 4 bytes.
    out << "alignas(16) const unsigned char " << arrayName << "[] = {";
    const auto* bytes = image.constBits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i) {
        // Every 24th byte starts a new indented line; each value ends in a comma, which a C++
        // initialiser list accepts even after its last item.
        out << (i % BytesPerTextLine == 0 ? "\n    " : " ") << unsigned(bytes[i]) << ',';
    }
    out << "\n};\n\n";
}

bool writeSource(const std::string& path, const std::string& headerName)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Written by generate_pictures at build time.\n#include \"" << headerName
        << "\"\n\nnamespace embeddedpictures {\n\nnamespace {\n\n";
    std::string definitions;
    std::string list;
    for (const picturedrawing::Picture& picture : picturedrawing::pictures()) {
        const QImage image = picture.draw();
        const std::string name = picture.name;
        writePixels(out, name + "Bits", image);
        // The format goes out as its enum number and is cast back, so the program reads the bytes
        // exactly as drawn, bytesPerLine padding included.
        definitions += "const RawPicture " + name + "{" + name + "Bits, " + std::to_string(image.width()) + ", "
            + std::to_string(image.height()) + ", " + std::to_string(image.bytesPerLine()) + ", QImage::Format("
            + std::to_string(int(image.format())) + ")};\n";
        // Pointers are listed in the order pictures() returns them.
        list += "&" + name + ", ";
    }
    out << "}  // namespace\n\n"
        << definitions << "\nconst RawPicture* const all[] = {" << list << "};\n\n}  // namespace embeddedpictures\n";
    out.close();
    // Closing flushes the buffer, so a write that fails only on the flush still shows in fail().
    return !out.fail();
}

bool writeHeader(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << headerText();
    out.close();
    return !out.fail();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_pictures <header to write> <source to write>\n");
        // Exit code 2 for wrong usage, 1 when a file cannot be written.
        return 2;
    }
    const std::string headerPath = argv[1];
    const std::string sourcePath = argv[2];
    // The logo's lettering needs the font database, which only a GUI application opens.
    int qtArgc = 1;
    // A count of 1 shows Qt only the program name, never the two output paths.
    QGuiApplication application(qtArgc, argv);
    // Only the file name goes into the source's include; with no slash, find_last_of gives npos,
    // npos + 1 wraps to 0 and the whole path is kept.
    const std::string headerName = headerPath.substr(headerPath.find_last_of('/') + 1);
    // Short-circuit order: the header is written first, and the source is not attempted when that
    // fails.
    if (!writeHeader(headerPath) || !writeSource(sourcePath, headerName)) {
        std::fprintf(stderr, "generate_pictures: cannot write %s or %s\n", headerPath.c_str(), sourcePath.c_str());
        return 1;
    }
    return 0;
}
