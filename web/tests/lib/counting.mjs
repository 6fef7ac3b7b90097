// Measures what abacor shows in a row: the shape pictures in the picture
// box, each a piece of pixels that differ from the box's ground, and the
// beads in the bead column. Beads are stacked so close that they may touch;
// their area (pixels off the ground) tells how many there are instead.
import { findPieces, rgbAt } from './frame.mjs';
import { abacor } from './layout.mjs';

function scaled(box, scale, inset) {
  return {
    left: Math.ceil(box.left * scale) + inset, top: Math.ceil(box.top * scale) + inset,
    right: Math.floor(box.right * scale) - inset, bottom: Math.floor(box.bottom * scale) - inset,
  };
}

// The colour most of the box has.
function groundOf(frame, box) {
  const counts = new Map();
  for (let y = box.top; y < box.bottom; ++y) {
    for (let x = box.left; x < box.right; ++x) {
      const rgb = rgbAt(frame, x, y);
      counts.set(rgb, (counts.get(rgb) || 0) + 1);
    }
  }
  return [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
}

// Pieces of one size class: beads (or pictures) are copies of one picture,
// while the small white number beside the beads is not one of them.
function countCopies(frame, box) {
  const ground = groundOf(frame, box);
  const pieces = findPieces(frame, box, (rgb) => rgb !== ground);
  const largest = Math.max(0, ...pieces.map((piece) => piece.size));
  return pieces.filter((piece) => piece.size >= largest * 0.4).length;
}

function area(frame, box) {
  const ground = groundOf(frame, box);
  let count = 0;
  for (let y = box.top; y < box.bottom; ++y) {
    for (let x = box.left; x < box.right; ++x) if (rgbAt(frame, x, y) !== ground) ++count;
  }
  return count;
}

const scaleOf = (frame) => frame.height / abacor.size.height;
const insetOf = (frame) => Math.ceil(3 * scaleOf(frame));  // inside the box's frame line

// The pictures in row 0 (first number), 1 (second) or 2 (result).
export function countPictures(frame, row) {
  return countCopies(frame, scaled(abacor.pictures[row], scaleOf(frame), insetOf(frame)));
}

// The area the beads of a row cover, in frame pixels: the column without
// the small number written at its right.
export function beadArea(frame, row) {
  const box = scaled(abacor.beads[row], scaleOf(frame), 0);
  return area(frame, { ...box, right: box.left + Math.floor((box.right - box.left) * 0.7) });
}
