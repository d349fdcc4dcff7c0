/*
 * Gives arbitrary bytes to the sheet parser and, when it accepts them, registers them with a
 * running engine and draws one sprite per sheet frame.
 */
#include "engine/sprite.h"
#include "engine/sprite_sheet.h"
#include "fuzz/stage.h"

using namespace zentaqo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto sheet = parseSpriteSheet(asText(bytes, size));
    if (!sheet) return 0;
    Stage stage;
    stage.writeFile("sheet.plist", asText(bytes, size));
    Engine::current().assets().addSheet("sheet.plist");
    for (const SpriteFrame& frame : sheet->frames) stage.scene().add<Sprite>({}, sheetFrame(frame.name));
    stage.show(0);
    return 0;
}
