// A skeleton small enough to pose on paper, with every kind of attachment and key that is played.
#pragma once

#include <gmock/gmock.h>

#include "engine/geometry.h"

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

inline auto isAt(float x, float y) {
    return testing::FieldsAre(testing::FloatNear(x, 0.002f), testing::FloatNear(y, 0.002f));
}

inline auto isBox(float x, float y, float width, float height) {
    return testing::AllOf(testing::Property(&Rect::origin, isAt(x, y)),
                          testing::Property(&Rect::size, isAt(width, height)));
}

}  // namespace zentaqo
