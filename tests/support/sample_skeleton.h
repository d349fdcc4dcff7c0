// A skeleton small enough to pose on paper, with every kind of attachment and key that is played.
#pragma once

#include <bit>
#include <string>

namespace zentaqo {

/// The arm starts at (10, 0) and points up at twice the size, so the hand is at (10, 40) and the card covers
/// x 0 to 20, y 20 to 60. The flag's last vertex hangs half on the root and half on the hand.
inline constexpr char sampleSkeleton[] = R"({
"skeleton": {"spine": "3.8.99"},
"bones": [{"name": "root"},
          {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "scaleX": 2, "scaleY": 2},
          {"name": "hand", "parent": "arm", "x": 20}],
"slots": [{"name": "card", "bone": "hand", "attachment": "card"},
          {"name": "cloth", "bone": "root", "blend": "additive"}],
"ik": [{"name": "reach", "bones": ["arm"], "target": "hand"}],
"skins": [
  {"name": "default", "attachments": {
    "card": {"card": {"width": 20, "height": 10},
             "mask": {"type": "clipping", "vertexCount": 1, "vertices": [0, 0]}},
    "cloth": {"flag": {"type": "mesh", "path": "turned", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                       "vertices": [1, 0, 0, 0, 1,  1, 0, 30, 0, 1,  2, 0, 10, 0, 0.5, 2, 0, 0, 0.5]}}}},
  {"name": "big", "attachments": {
    "card": {"card": {"path": "turned", "x": 5, "rotation": -90, "scaleX": 2, "width": 20, "height": 10}},
    "cloth": {"flag": {"type": "linkedmesh", "path": "card", "parent": "flag"}}}}],
"events": {"clap": {}},
"animations": {
  "Idle": {"bones": {"arm": {"rotate": [{"angle": 0}, {"time": 1, "angle": 270}],
                             "translate": [{"curve": "stepped"}, {"time": 1, "x": 100}]}}},
  "Idle_EB": {"bones": {"arm": {"scale": [{"curve": 0, "c2": 0, "c3": 0, "c4": 1}, {"time": 0.5, "x": 2}],
                                "shear": [{"time": 0.5, "x": -90}]}}},
  "Wave": {"slots": {"cloth": {"attachment": [{"name": "flag"}]},
                     "card": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "ff000000"}],
                              "attachment": [{"time": 1.5, "name": "mask"}]}},
           "ik": {"reach": [{"time": 0}]},
           "deform": {"default": {"cloth": {"flag": [{}, {"time": 1, "offset": 6, "vertices": [8]}]}}},
           "drawOrder": [{"time": 0.5, "offsets": [{"slot": "cloth", "offset": -1}]}],
           "events": [{"time": 2, "name": "clap"}]},
  "Still": {}}
})";

/// For a page of 100 x 100 pixels.
inline constexpr char sampleAtlas[] = R"(
page.png
size: 100,100
format: RGBA8888
filter: Linear,Linear
repeat: none
card
  rotate: false
  xy: 0, 0
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
turned
  rotate: true
  xy: 50, 20
  size: 10, 6
  orig: 20, 10
  offset: 2, 1
  index: -1
)";

/// An int is one byte, a double a 32-bit float, an unsigned a word, and a text has its length in front.
struct Bytes {
    void add(int byte) { all += static_cast<char>(byte); }
    void add(unsigned word) {
        for (const int shift : {24, 16, 8, 0}) all += static_cast<char>(word >> shift);
    }
    void add(double number) { add(std::bit_cast<unsigned>(static_cast<float>(number))); }
    void add(const std::string& text) { all += static_cast<char>(text.size() + 1) + text; }
    void operator()(const auto&... values) { (add(values), ...); }

    std::string all;
};

/// `sampleSkeleton` in the binary encoding, with the data that only an editor needs.
inline std::string sampleInBinary() {
    constexpr int none = 0, card = 1, mask = 2, flag = 3, turned = 4, big = 5, clap = 6;
    constexpr unsigned plain = 0xFFFFFFFF;
    Bytes out;
    out("hash", "3.8.99", 0., 0., 0., 0., 1, 30., "pictures", none);
    out(6, "card", "mask", "flag", "turned", "big", "clap");
    out(3, "root", 0., 0., 0., 1., 1., 0., 0., 0., 0, 0, plain);
    out("arm", 0, 90., 10., 0., 2., 2., 0., 0., 0., 0, 0, plain);
    out("hand", 1, 0., 20., 0., 1., 1., 0., 0., 0., 0, 0, plain);
    out(2, "card", 2, plain, plain, card, 0, "cloth", 0, plain, plain, none, 1);
    out(1, "reach", 0, 0, 1, 1, 2, 1., 0., 1, 0, 0, 0, /* no other constraints */ 0, 0);

    out(2, /* slot */ 0, 2, card, none, /* region */ 0, none, 0., 0., 0., 1., 1., 20., 10., plain);
    out(mask, none, /* clipping */ 6, 0, 1, 0, 0., 0., plain);
    out(/* slot */ 1, 1, flag, none, /* mesh */ 2, turned, plain, 3, 0., 0., 1., 0., 0., 1., 3, 0, 0, 0, 1, 0,
        2);
    out(/* weighted */ 1, 1, 0, 0., 0., 1., 1, 0, 30., 0., 1., 2, 0, 10., 0., .5, 2, 0., 0., .5);
    out(/* hull, edges, size */ 3, 1, 0, 2, 20., 10.);
    out(1, big, 0, 0, 0, 0, 2, /* slot */ 0, 1, card, none, 0, turned, -90., 5., 0., 2., 1., 20., 10., plain);
    out(/* slot */ 1, 1, flag, none, /* linked */ 3, card, plain, none, flag, 1, 20., 10.);
    out(/* events */ 1, clap, 0, 0., none, "clap.wav", 1., 0.);

    out(4, "Idle", 0, 1, 1, 2, /* rotate */ 0, 2, 0., 0., 0, 1., 270.);
    out(/* translate */ 1, 2, 0., 0., 0., 1, 1., 100., 0., 0, 0, 0, 0, 0, 0);
    out("Idle_EB", 0, 1, 1, 2, /* scale */ 2, 2, 0., 1., 1., 2, 0., 0., 0., 1., .5, 2., 1.);
    out(/* shear */ 3, 1, .5, -90., 0., 0, 0, 0, 0, 0, 0);
    out("Still", 0, 0, 0, 0, 0, 0, 0, 0);
    out("Wave", 2, 1, 1, 0, 1, 0., flag, 0, 2, /* colour */ 1, 2, 0., plain, 0, 1., 0xFF000000u, 0, 1, 1.5,
        mask);
    out(0, /* reach */ 1, 0, 1, 0., 1., 0., 1, 0, 0, 0, 0);
    out(/* deform */ 1, 0, 1, 1, 1, flag, 2, 0., 0, 0, 1., 1, 6, 8.);
    out(/* draw order */ 1, .5, 1, 1, 0xFFFFFFFFu, 0x0F, /* events */ 1, 2., 0, 0, 0., 0, 1., 0.);
    return out.all;
}

}  // namespace zentaqo
