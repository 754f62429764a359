// A finger on a phone's page (a context made with touch), through the
// browser's own touch input (CDP Input.dispatchTouchEvent), in screen pixels.
import {CanvasRect, PagePoint, WaitFor} from './browser.mjs';

export class Finger {
  static async On(page) {
    const finger = new Finger();
    finger.page = page;
    finger.cdp = await page.context().newCDPSession(page);
    return finger;
  }

  async Touch(type, point) {
    await this.cdp.send(
        'Input.dispatchTouchEvent', {type, touchPoints: point ? [{x: point.x, y: point.y}] : []});
  }
  async Point([x, y]) { return PagePoint(await CanvasRect(this.page), x, y); }

  async Down(pixel) { await this.Touch('touchStart', await this.Point(pixel)); }
  async MoveTo(pixel) { await this.Touch('touchMove', await this.Point(pixel)); }
  // Onto a page point, which may lie beside the picture.
  async MoveToPagePoint(point) { await this.Touch('touchMove', point); }
  async Up() { await this.Touch('touchEnd', null); }
  async Tap(pixel) {
    await this.Down(pixel);
    await this.Up();
  }
}

// The rectangle outlined under the finger, in screen pixels (its corners
// included), or why there is none.
export function Outlined(page) {
  return page.evaluate(() => {
    const outline = document.getElementById('target');
    if (outline.hidden) return 'nothing is outlined';
    const stage = document.getElementById('stage').getBoundingClientRect();
    const box = outline.getBoundingClientRect();
    const scale = stage.width / 640;
    const gap = 3;  // the outline stands clear of the target's edge
    return [
      (box.left + gap - stage.left) / scale, (box.top + gap - stage.top) / scale,
      (box.right - gap - stage.left) / scale - 1, (box.bottom - gap - stage.top) / scale - 1,
    ].map((value) => Math.round(value * 1000) / 1000);
  });
}

// Waits until the area is outlined (touch input arrives with the frames).
export async function WaitForOutline(page, area) {
  let outlined;
  await WaitFor(async () => {
    outlined = await Outlined(page);
    return JSON.stringify(outlined) === JSON.stringify(area) ? undefined : 'not yet';
  });
  return outlined;
}
