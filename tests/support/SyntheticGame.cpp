/*
 * Builds synthetic saved-game bytes for tests and moves them to and from disk. gameBytes fills the
 * fixed pieces plus a tail with deterministic filler that depends only on the seed. plantDesign
 * then overwrites one ship record in those bytes, at ShipsFileOffset plus the given piece offset.
 * writeFile saves the result as a fixture, and readFile loads a file back for comparison.
 */
#include "SyntheticGame.h"

#include "ShipDesignRecord.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace synthetic {

std::string gameBytes(std::size_t tailLength, unsigned seed)
{
    std::string bytes(savedgame::FixedPiecesLength + tailLength, '\0');
    unsigned state = seed;
    for (char& byte : bytes) {
        // A fixed linear congruential step, so the same seed always gives the same bytes.
        state = state * 1103515245u + 12345u;
        // Values 0x00..0x1F and 0x80..0xFF: no letters, digits or blanks.
        const unsigned value = (state >> 16) % 160u;
        // Values 0..31 stay as they are and 32..159 move up by 96 into 128..255; for example, 40
        // becomes 136.
        byte = static_cast<char>(value < 32u ? value : value + 96u);
    }
    return bytes;
}

void plantDesign(std::string& fileBytes, std::size_t shipPos, const Design& design)
{
    namespace r = shipdesign;
    const std::size_t base = savedgame::ShipsFileOffset + shipPos;
    const auto put = [&](std::size_t recordOffset, Byte value) {
        // at() throws std::out_of_range if a record field lies past the end of the bytes, instead
        // of writing out of bounds.
        fileBytes.at(base + recordOffset) = static_cast<char>(value);
    };
    // No terminator is written, so any name bytes after the name's end keep their filler.
    for (std::size_t i = 0; i < design.name.size(); ++i)
        put(r::ShipName + i, static_cast<Byte>(design.name[i]));
    put(r::ShipType, design.type);
    put(17, design.offset17);
    put(r::ShipShield, design.shield);
    put(r::ShipDrive, design.drive);
    put(20, design.offset20);
    put(r::ShipComputer, design.computer);
    put(r::ShipArmor, design.armor);
    for (std::size_t i = 0; i < design.devices.size(); ++i)
        put(r::ShipDevices + i, design.devices[i]);
    for (int slot = 1; slot <= r::WeaponSlotCount; ++slot) {
        // Slots are numbered from 1 for weaponSlotStart but stored from index 0.
        const Slot& s = design.weaponSlots[static_cast<std::size_t>(slot - 1)];
        const std::size_t start = r::weaponSlotStart(slot);
        put(start + r::WeaponSlot::WpnCode, s.code);
        put(start + 1, s.byte1);
        put(start + r::WeaponSlot::WpnQty, s.qty);
        put(start + r::WeaponSlot::WpnQtyCopy, s.qtyCopy);
        for (std::size_t i = 0; i < s.attr.size(); ++i)
            put(start + r::WeaponSlot::WpnAttr + i, s.attr[i]);
    }
}

QString writeFile(const QString& dir, const QString& fileName, const std::string& bytes)
{
    const QString path = QDir(dir).filePath(fileName);
    QFile file(path);
    // A failed open or a short write throws, so a test never runs on a partial fixture.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write test fixture");
    return path;
}

std::string readFile(const QString& path)
{
    QFile file(path);
    // An unopenable file reads as an empty string, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace synthetic
