// Reads the program's window frame from the page's canvas and finds what a
// child would see in it: differences between frames and separate pieces of ink.

// The canvas's pixels: { width, height, data } with four bytes (RGBA) a pixel.
export async function readFrame(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('window');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, data: new Uint8Array(Buffer.from(base64, 'base64')) };
}

export function rgbAt(frame, x, y) {
  const i = (y * frame.width + x) * 4;
  return (frame.data[i] << 16) | (frame.data[i + 1] << 8) | frame.data[i + 2];
}

export function isBlank(frame) {
  const first = rgbAt(frame, 0, 0);
  for (let y = 0; y < frame.height; ++y) {
    for (let x = 0; x < frame.width; ++x) if (rgbAt(frame, x, y) !== first) return false;
  }
  return true;
}

const whole = (frame) => ({ left: 0, top: 0, right: frame.width, bottom: frame.height });

// How many pixels of the box (right and bottom excluded) differ between two frames.
export function countDifferences(a, b, box = whole(a)) {
  let count = 0;
  for (let y = box.top; y < box.bottom; ++y) {
    for (let x = box.left; x < box.right; ++x) if (rgbAt(a, x, y) !== rgbAt(b, x, y)) ++count;
  }
  return count;
}

// The pieces of pixels for which isInk(rgb) holds inside the box, touching
// ones (diagonals included) making one piece; each with its size and bounds.
export function findPieces(frame, box, isInk) {
  const width = box.right - box.left, height = box.bottom - box.top;
  const seen = new Uint8Array(width * height);
  const pieces = [];
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (seen[y * width + x] || !isInk(rgbAt(frame, box.left + x, box.top + y))) continue;
      const piece = { size: 0, left: x, top: y, right: x, bottom: y };
      const stack = [[x, y]];
      seen[y * width + x] = 1;
      while (stack.length) {
        const [px, py] = stack.pop();
        piece.size += 1;
        piece.left = Math.min(piece.left, px); piece.right = Math.max(piece.right, px);
        piece.top = Math.min(piece.top, py); piece.bottom = Math.max(piece.bottom, py);
        for (let dy = -1; dy <= 1; ++dy) {
          for (let dx = -1; dx <= 1; ++dx) {
            const nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[ny * width + nx]) continue;
            if (!isInk(rgbAt(frame, box.left + nx, box.top + ny))) continue;
            seen[ny * width + nx] = 1;
            stack.push([nx, ny]);
          }
        }
      }
      pieces.push({ ...piece, left: piece.left + box.left, right: piece.right + box.left,
                    top: piece.top + box.top, bottom: piece.bottom + box.top });
    }
  }
  return pieces;
}

// The box (in frame pixels) of the largest piece of one colour: the white
// drawing surface of shapor, for one.
export function largestPieceOf(frame, rgb) {
  const pieces = findPieces(frame, whole(frame), (value) => value === rgb);
  const largest = pieces.reduce((a, b) => (b.size > a.size ? b : a));
  return { left: largest.left, top: largest.top, right: largest.right + 1, bottom: largest.bottom + 1 };
}
