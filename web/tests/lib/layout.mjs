// Places in the programs' windows at scale 1, in frame pixels, read from
// screenshots of the pages. The layout scales uniformly with the frame.
export const abacor = {
  size: { width: 800, height: 534 },
  first: { 0: [28, 26], 1: [59, 26], 3: [123, 26], 4: [28, 57], 7: [123, 57], 8: [28, 88], 10: [91, 88] },
  second: { 0: [26, 213], 3: [119, 213] },
  plus: [39, 152],
  minus: [97, 154],
  equals: [79, 334],
  // The rows of the first number, the second and the result: the picture
  // boxes (their frame lines included) and the inside of the bead column.
  pictures: [
    { left: 403, top: 2, right: 630, bottom: 112 },
    { left: 403, top: 137, right: 630, bottom: 243 },
    { left: 403, top: 278, right: 635, bottom: 512 },
  ],
  beads: [
    { left: 664, top: 8, right: 778, bottom: 122 },
    { left: 664, top: 126, right: 778, bottom: 270 },
    { left: 664, top: 276, right: 778, bottom: 505 },
  ],
  prompt: { left: 8, top: 362, right: 150, bottom: 500 },
};

export const shapor = {
  size: { width: 480, height: 485 },
  first: { 0: [25, 52], 1: [51, 52], 3: [105, 52], 4: [24, 81], 5: [52, 81], 7: [105, 81], 8: [25, 107], 10: [77, 107] },
  second: { 2: [76, 234] },
  minus: [39, 181],
};
